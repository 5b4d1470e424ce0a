// The FPGA version words of MTR3ISPM08290KPC's board: from kLateFrom frames
// end in the 60-byte trailer and the start sets 0xEE00, from kNewerFrom the
// newer board pulses the readout switch at the start, applies the gain again
// after each line and starts the sensor again for a still, and from kBeyond
// the newer board runs the early boards' start. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::group07::mtr3ispm08290kpc {
constexpr uint16_t kLateFrom = 0x0201, kNewerFrom = 0x0500, kBeyond = 0x1000;
}  // namespace vantrel::group07::mtr3ispm08290kpc
