// The readout and window registers of the colour 1280 x 960 Sony sensor
// that answers 0x67 in its register 0x3054, apart from its description
// (sensor_1280x960_desc.h) for the boards that write it one register at a
// time with their own tuning. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::sensor1280x960 {
// The readout's registers: 1 with wide samples, rows skipped (0x33) or
// binned (0x22), the readout byte; the ADC's word.
constexpr uint16_t kWide = 0x3005, kSkipRows = 0x3006, kReadoutToo = 0x3007;
constexpr uint16_t kAdc = 0x3044;
// The window's switch, then its top, height, left and width, two registers
// each: low byte, then high bits.
constexpr uint16_t kWindowOn = 0x3036;
constexpr uint16_t kWindowTop = 0x3038, kWindowHeight = 0x303A, kWindowLeft = 0x303C, kWindowWidth = 0x303E;
}  // namespace vantrel::sensor1280x960
