// The strobe delays of the I/O-line boards that derive them from each
// exposure: the host sets two times (the I/O part's delay pairs 0xEC1C and
// 0xEC20); outside trigger mode the first counts back from the exposure
// start, the shutter's lines plus four into the frame (one tick when it
// reaches past it), and the second stays a microsecond short of the frame.
// In trigger mode both go to the board as set. Pure formulas and one pair
// writer, so every exposure can send them again.
#pragma once

#include <cstdint>

#include "usb/cusb.h"

namespace vantrel::strobe {

// The sensor's line clock and the I/O part's ticks, both per microsecond.
struct Clocks {
  double lineMHz;
  double ioMHz;
};

// Microseconds in I/O ticks, truncated, kept to 32 bits.
uint32_t Ticks(double us, double ioMHz);
// The first delay in ticks for a frame whose shutter is `shutter` lines of
// `line` clocks.
uint32_t StartDelayTicks(bool triggered, uint32_t us, uint32_t shutter, uint32_t line, const Clocks& c);
// The second delay in microseconds for a frame of `frame` lines.
uint32_t EndDelayUs(bool triggered, uint32_t us, uint32_t frame, uint32_t line, const Clocks& c);
// Ticks to a register pair, high word first; the low word only after the
// high one went.
HRESULT WritePair(CUsb& cam, uint16_t high, uint32_t ticks);

}  // namespace vantrel::strobe
