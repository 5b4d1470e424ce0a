// The registers of the cooled monochrome 9552 x 6336 sensor of 3.76 um
// pixels (ATR3CMOS60520KMA), 8 bits wide with 16-bit addresses, that its
// camera writes through the board's bridge, and the values it writes to
// them: the state, the hold and the release around a long exposure, the
// window, the shutter, the analogue gain in two copies, the digital gain,
// the black level, the whole-frame readout's switches and the conversion
// gain. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::sensor9552::sensor {
constexpr uint16_t kState = 0x0000;        // 0x04 operating, 0x01 standby, 0x00 after a still switch
constexpr uint16_t kHold = 0x0002;         // 0x10 normal, 0x11 held for a long single exposure
constexpr uint16_t kFirstRow = 0x0006;     // low 8 bits, then 6
constexpr uint16_t kRows = 0x0008;         // low 8 bits, then 6
constexpr uint16_t kShutter = 0x0016;      // low 8 bits, then 7
constexpr uint16_t kGain = 0x002E;         // the 12-bit code, low 8 bits then 4
constexpr uint16_t kGainB = 0x0030;        // the same code again
constexpr uint16_t kDigitalGain = 0x003E;  // 0x00 x1, 0x10 x2, 0x20 x4, 0x30 x8
constexpr uint16_t kBlackLevel = 0x0040;   // two copies: 0x0040/0x0041, 0x0042/0x0043
constexpr uint16_t kFullReadout = 0x00A5;  // 1 in the whole-frame modes
constexpr uint16_t kFirstColumn = 0x00A6;  // low 8 bits, then 2 (the whole-frame modes)
constexpr uint16_t kColumnsOn = 0x0187;    // 0x04 in the whole-frame modes
constexpr uint16_t kColumns = 0x018C;      // low 8 bits, then 7 (the whole-frame modes)
constexpr uint16_t kRelease = 0x019E;      // 0x01 normal, 0x05 after a long single exposure
constexpr uint16_t kConversionGain = 0x067F;
constexpr uint8_t kOperating = 0x04, kStandby = 0x01, kRunning = 0x00;
constexpr uint8_t kNormalHold = 0x10, kLongHold = 0x11;
constexpr uint8_t kNormalRelease = 0x01, kLongRelease = 0x05;
constexpr uint8_t kHighCg = 0x00, kLowCg = 0x22;
}  // namespace vantrel::sensor9552::sensor
