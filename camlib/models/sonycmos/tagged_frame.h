// The frame form of the boards that tag each picture: while the board's
// tag byte (asked with request 0x10 at open) is 1 or more, the same 4 bytes
// come before the image and as the frame's last 4 bytes; with the tag off
// the image is followed by 4 bytes that carry nothing.
#pragma once

#include <cstdint>

#include "usb/cusb.h"

namespace vantrel {

struct FrontBuffer;

constexpr uint32_t kFrameTagBytes = 4;

// Reads the frame into the buffer's start. A tagged frame whose two tags
// differ is dropped (0; the grab loop goes on to the next one); a tagged
// frame that matched starts 4 bytes in. -1 when the frame does not fit the
// buffer, else the transport's result.
int ReadTaggedFrame(CUsb& cam, uint32_t expoMax, bool tagOn, FrontBuffer* frame, uint32_t width, uint32_t height,
                    Event* abort);

}  // namespace vantrel
