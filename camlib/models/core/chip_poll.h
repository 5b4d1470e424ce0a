// A chip identifier polled until it answers.
#pragma once

#include <cstdint>

#include "host/types.h"

namespace vantrel {

// A chip identifier polled in a 32-bit register: `reg` read (a failed read
// gives 0) every `pauseMs` until it is `id` or `limitMs` have passed since
// the poll's start, then 0x8007001F. The open's form traces each miss and
// both values in 16 bits, and the library's bare-open flag passes it
// whatever it reads; the sensor's form traces the timeout alone, with all 32
// bits. A sensor that answers in one of two forms names the other in
// `second` (0: none); the poll then returns S_FALSE.
struct ChipPoll32 {
  uint16_t reg;
  uint32_t id;
  uint32_t limitMs, pauseMs;
  bool openForm;
  uint32_t second = 0;
};

}  // namespace vantrel
