// The frame-memory flush of the boards that hold their memory through a
// board register while the FIFO resets (0xE800 on the I/O boards, 0xB200 on
// the later Sony boards): the one sequence every such board runs.
#pragma once

#include <cstdint>

#include "usb/cusb.h"

namespace vantrel::memoryhold {

// Held through board register `strobe` at level `hold` (the first-revision
// board holds with 0), 1 ms, the FIFO reset, 30 ms, released, 1 ms; the
// first failure ends it.
HRESULT FlushThrough(CUsb& cam, uint16_t strobe, uint16_t hold = 1);

}  // namespace vantrel::memoryhold
