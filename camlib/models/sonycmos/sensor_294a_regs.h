// The registers the large Sony sensors of chip 0x294A (ATR3CMOS46370KMA,
// MTR3CMOS11590KPA) and their sibling of chip 0x492A (MTR3CMOS45920KPA)
// share, by name: the cameras write them singly besides their tables.
#pragma once

#include <cstdint>

namespace vantrel::reg294a {

constexpr uint16_t kStandby = 0x3000;      // 0x12 standby at power-up, 0x13 reset, 0x02 waking, 0 operating
constexpr uint16_t kGlobalReset = 0x3008;  // 1: the global-reset shutter
constexpr uint16_t kGain = 0x300A;         // two bytes, low first
constexpr uint16_t kHold = 0x302B;         // 1 holds the registers written until 0
constexpr uint16_t kShutter = 0x302C;      // two bytes, low first
constexpr uint16_t kMaster = 0x3033;       // 0x10 the sensor's timing running, 0x30 stopped
constexpr uint16_t kClockSelect = 0x303C;  // 1 at every start
constexpr uint16_t kBlack = 0x3042;        // the black level, one byte
constexpr uint16_t kHighGain = 0x3092;     // 1: the high conversion gain
// Rows of the standby list that the later boards also write singly.
constexpr uint16_t kStandbyA = 0x3A43, kStandbyB = 0x310B;

}  // namespace vantrel::reg294a
