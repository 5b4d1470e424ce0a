// The FPGA version ranges of MTR3ISPM06290KPA's board: the boards up to
// kModeFirstTo write the board's bin mode first, those from kLaterFrom to
// kLaterTo write it after the mode's sensor table and switch every mode at
// the start, and those from kTrailerFrom end each frame in the trailer and
// take the full phases and the stream at the start's end. Description data
// only.
#pragma once

#include <cstdint>

namespace vantrel::group07::mtr3ispm06290kpa {
constexpr uint16_t kModeFirstTo = 0x0500, kLaterFrom = 0x0501, kTrailerFrom = 0x0200;
constexpr uint16_t kLaterTo = 0x0FFF;
}  // namespace vantrel::group07::mtr3ispm06290kpa
