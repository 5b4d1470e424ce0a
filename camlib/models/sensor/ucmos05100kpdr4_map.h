// The registers of the colour 2592 x 1944 sensor of 16-bit registers on
// UCMOS05100KPD's fourth board, which its camera writes by name: the reset
// and the hold, the window's corners and the output's size, the read mode,
// the frame and line lengths, the exposure's lines, the gain and the control
// word. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::ucmos05100kpdr4sensor {
constexpr uint16_t kReset = 0x0103, kHold = 0x0104;
constexpr uint16_t kXStart = 0x0344, kXEnd = 0x0348, kYStart = 0x0346, kYEnd = 0x034A;
constexpr uint16_t kOutputWidth = 0x034C, kOutputHeight = 0x034E, kReadMode = 0x3040, kFrameLength = 0x300A;
constexpr uint16_t kLineLength = 0x300C, kLines = 0x3012, kGain = 0x305E, kControl = 0x301A;
}  // namespace vantrel::ucmos05100kpdr4sensor
