// The FPGA version ranges of MTR3ISPM03150KPA's board: from kLateFrom to
// kLateTo it ends each frame in the 60-byte trailer of a 91.201 MHz clock,
// takes Bayer phase 2 and demosaic method 4 and board register 0xEE00 at the
// end of the start; from kSwitchFrom to kSwitchTo it also switches the
// readout on board register 0x2000. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::group07::mtr3ispm03150kpa {
constexpr uint16_t kLateFrom = 0x0200, kLateTo = 0x0FFF;
constexpr uint16_t kSwitchFrom = 0x0500, kSwitchTo = 0x0FFF;
}  // namespace vantrel::group07::mtr3ispm03150kpa
