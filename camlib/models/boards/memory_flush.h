// A frame memory flushed by a register of the board's own
// (board/long_readout_board.h runs it): the register to `held`, 1 ms, the
// FIFO reset, 30 ms, the register to `released`, 1 ms; the first failure
// ends it. Register 0: the board has none, and the transport's flush runs.
// Description data only.
#pragma once

#include <cstdint>

namespace vantrel {

struct MemoryFlushForm {
  uint16_t reg = 0;
  uint16_t held = 0, released = 1;
};

}  // namespace vantrel
