// The frame memory of the I/O-line boards that count it in slots of one
// frame: slots of the frame's bytes (twice the pixels at high bit depth)
// and 4096 more, as many as 512,000,000 bytes hold less one (none in real
// time), then the frame's packet layout in 16-byte (8-byte at high bit
// depth) words: full 64-word packets and the words left. One body for the
// boards of chip 0x1291 and the cooled 6224 x 4168 cameras.
#pragma once

#include <cstdint>

#include "base/hresult.h"

namespace vantrel {
class CSonyCmos;
}  // namespace vantrel

namespace vantrel::ddrframe {

// The two lists (with `oneList` both in one); `slots` keeps the count; the
// result is the last list's.
HRESULT WriteDdrFrame(CSonyCmos& cam, uint16_t w, uint16_t h, bool high, bool realtime, uint16_t* slots,
                      bool oneList = false);

}  // namespace vantrel::ddrframe
