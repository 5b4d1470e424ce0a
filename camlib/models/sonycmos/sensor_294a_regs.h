// The registers the large Sony sensors of chip 0x294A (ATR3CMOS46370KMA,
// MTR3CMOS11590KPA) and their sibling of chip 0x492A (MTR3CMOS45920KPA)
// share, by name: the cameras write them singly besides their tables.
#pragma once

#include <cstdint>

namespace vantrel::reg294a {

// Both boards of chip 0x294A count the sensor's lines in clocks of 48 MHz.
constexpr uint32_t kLineClockMHz = 48;

constexpr uint16_t kStandby = 0x3000;      // 0x12 standby at power-up, 0x13 reset, 0x02 waking, 0 operating
constexpr uint16_t kGlobalReset = 0x3008;  // 1: the global-reset shutter
constexpr uint16_t kGain = 0x300A;         // two bytes, low first
constexpr uint16_t kHold = 0x302B;         // 1 holds the registers written until 0
constexpr uint16_t kShutter = 0x302C;      // two bytes, low first
constexpr uint16_t kMaster = 0x3033;       // 0x10 the sensor's timing running, 0x30 stopped
constexpr uint16_t kClockSelect = 0x303C;  // 1 at every start
constexpr uint16_t kBlack = 0x3042;        // the black level, one byte
constexpr uint16_t kHighGain = 0x3092;     // 1: the high conversion gain
// Two bytes cleared before every shutter write.
constexpr uint16_t kShutterClear = 0x300E;
// The speed-dependent line timing, written three times over (two bytes
// each, low first).
constexpr uint16_t kLineTimingA = 0x3084, kLineTimingB = 0x3086, kLineTimingC = 0x30AC;
// The window of the full and binned readouts: two switches its program
// starts with (0, then 1), the first and the last column (two bytes each,
// low first), the row switch (1), the first row and the rows cut (two bytes
// each), the row mode (0), the readout's row constant and its two row ends
// (two bytes each).
constexpr uint16_t kWindowSwitchA = 0x3034, kWindowSwitchB = 0x3035, kColumnStart = 0x3036, kColumnEnd = 0x3038;
constexpr uint16_t kRowSwitch = 0x30DD, kRowStart = 0x30E0, kRowsCut = 0x30DE, kRowMode = 0x30E2;
constexpr uint16_t kRowConstant = 0x312F, kRowEndA = 0x3130, kRowEndB = 0x3132;
// Rows of the standby list that the later boards also write singly.
constexpr uint16_t kStandbyA = 0x3A43, kStandbyB = 0x310B;

}  // namespace vantrel::reg294a
