// The registers of the monochrome 8256 x 5616 Sony sensor (chip 0x492A)
// that its boards write through their I2C master: standby, the global
// reset, the gain's and the shutter's low bytes, the hold around them, the
// high conversion gain, the timing master (0x30 stopped) and the black
// level's byte. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::sensor8256::sensor {
constexpr uint16_t kStandby = 0x3000;      // 0x13 standby, 0x12 waking, 0x02 starting, 0 running
constexpr uint16_t kGlobalReset = 0x3008;  // 1: the global-reset shutter
constexpr uint16_t kGainLow = 0x300A;
constexpr uint16_t kHold = 0x302B;
constexpr uint16_t kShutterLow = 0x302C;
constexpr uint16_t kMaster = 0x3033;
constexpr uint16_t kBlackLevel = 0x3042;
constexpr uint16_t kHighGain = 0x3092;
constexpr uint8_t kMasterStopped = 0x30;
}  // namespace vantrel::sensor8256::sensor
