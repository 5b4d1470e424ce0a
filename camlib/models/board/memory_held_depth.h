// The sample width switch of the boards that hold their frame memory while
// the width changes (the Sony I/O-line board, the cooled I/O boards of the
// 1600 x 1100 and 5440 x 3648 sensors, the boards that time their sensor
// themselves, the 16-bit CCD I/O board): frames read at the old width must not reach the host at the
// new one, so the memory's flush strobe holds it from before the width
// changes until the sensor's line follows it.
#pragma once

#include <functional>

namespace vantrel {

class CUsb;

// The flush strobe raised, 1 ms, the FIFO reset, 1 ms, the bit-depth
// register at `high`, then `line` (the sensor's line for the new width),
// then the strobe lowered. No result: every step runs, so the memory is
// always let go.
void SwitchDepthMemoryHeld(CUsb& usb, bool high, const std::function<void()>& line);

}  // namespace vantrel
