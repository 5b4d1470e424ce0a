// The registers of the cooled 6224 x 4168 sensor's I/O-line board with
// frame memory beyond the bulk-list and I/O-line boards' names: the line's
// mode and the sample width at full resolution, the triggered frame's
// length (high, low word) and the short-exposure flag where the bulk-list
// boards keep their HDR factor, and the long exposure's gate and switch.
// Description data only.
#pragma once

#include <cstdint>

namespace vantrel::ddr6224 {

constexpr uint16_t kLineMode = 0x1A00;         // 2000 above 8 bits, else 400
constexpr uint16_t kFullSampleWidth = 0x1F02;  // at full resolution: 3 above 8 bits, else 1
constexpr uint16_t kTriggerFrameHigh = 0x1F0A, kTriggerFrameLow = 0x1F0B, kShortFlag = 0x1F0C;
constexpr uint16_t kLongGate = 0x1F03, kLongSwitch = 0xEC69;

}  // namespace vantrel::ddr6224
