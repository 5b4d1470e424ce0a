// The colour 3536 x 3536 conversion-gain sensor of 2.0 um pixels (chip
// 0x676C) on the I/O-line board with 74.25 MHz timing, as MTR3CMOS25010KPA
// and MTR3CMOS12500KPA program it: its programs, readout rows, the board's
// line times and crop, and the colour data of both (ITCMOS12500KPA takes
// the rows, line times and crop on its 72 MHz board). Its main program is
// known only by its ends, so these cameras run against the simulator only.
// Description data only.
#pragma once

#include <cstdint>

#include "models/common/io_cg_sensor.h"
#include "models/core/catalogue_model.h"

namespace vantrel::sensor3536 {

inline constexpr uint16_t kTarget = 0x0134;
inline constexpr uint16_t kChipId = 0x676C;
inline constexpr uint16_t kSide = 3536;
// The second gain pair (two bytes, low first; the first is sonyreg::kGain).
inline constexpr uint16_t kSecondGain = 0x3072;
// Set to 1 by the start program after standby.
inline constexpr uint16_t kStartSwitch = 0x3020;
constexpr BulkRecord S(uint16_t reg, uint8_t value) { return {kTarget, reg, value}; }

inline constexpr BulkRecord kProgram1[] = {S(0x3014, 0x00), S(0x3015, 0x03), BulkPause(10)};
// The plain readout's main program: 143 records, the 137 between these not
// known here.
// clang-format off
inline constexpr BulkRecord kProgramN[] = {S(0x3028, 0x64), S(0x3029, 0x0F), S(0x302A, 0x00), S(0x302C, 0x74),
                                           S(0x302D, 0x02), BulkUnknown(137),  S(0x4E3C, 0x07)};
// clang-format on
// The dual-gain main program: 141 records, the 135 between these not known
// here.
// clang-format off
inline constexpr BulkRecord kProgramH[] = {S(0x3015, 0x03), S(0x301A, 0x08), S(0x3028, 0xC8), S(0x3029, 0x1E),
                                           S(0x3030, 0x02), BulkUnknown(135),  S(0x4E3C, 0x07)};
// clang-format on

// The readout rows of the full and the 2 x 2 binned readout.
inline constexpr BulkRecord kFullRows[] = {S(0x3040, 0x03), S(0x3018, 0x04), S(0x301B, 0x00), S(0x3022, 0x01),
                                           S(0x3023, 0x01), S(0x30A4, 0xAA), S(0x30A6, 0x0F), S(0x355A, 0x10)};
inline constexpr BulkRecord kBinnedRows[] = {S(0x3018, 0x00), S(0x301B, 0x01), S(0x3022, 0x00), S(0x3023, 0x01),
                                             S(0x3040, 0x03), S(0x30A4, 0xAA), S(0x30A6, 0x0F), S(0x355A, 0x00)};

inline constexpr SonyBulkSensor kSensor = {kTarget, 320, 372, false, true, false, 1000, kSide, 1};

// The clocks, line times and shortest frames of the plain (0) and binned
// (1) readouts: the frame of the window's height + 404 lines, binned 3940.
// The plain window starts 4 columns and 24 rows into the sensor's; the
// binned crop 4 columns and 12 rows into the binned frame.
// clang-format off
inline constexpr IoCgBoardDesc kDesc = {
    {74.25, 742500000, 74.25, 6, 6}, {{680, 1360}, {286, 350}}, {6800, 2860}, {1, 0}, {404, 3940}, {4, 4},
    {24, 12}, 48};
// clang-format on

// The chip polled every 100 ms, then the board's version byte and its FPGA
// version word.
inline constexpr BoardChipCheck kOpen = {0xFF00, kChipId, 100, 0, true, 0xFE00, false, true};

// Gain codes in 0.3 dB steps from unity.
inline constexpr double kGainPerPercent = 0.01;

// What the boards of this sensor share as a description: the rest is each
// board's.
constexpr IoCgSensor Sensor() {
  IoCgSensor s{};
  s.bulk = kSensor;
  s.board = kDesc;
  s.open = kOpen;
  s.minFrame = 2250;
  s.baseLine = 310;
  s.gainPerPercent = kGainPerPercent;
  s.window = IoCgWindow::kMirroredPlain;
  s.program1 = Records(kProgram1);
  s.main = Records(kProgramN);
  s.fullRows = Records(kFullRows);
  s.binnedRows = Records(kBinnedRows);
  return s;
}

inline constexpr modelrows::ColourData kColour = {
    {482, 256, 449}, {1.49792, -0.447877, -0.050041, -0.555411, 2.16211, -0.606698, -0.024958, -0.884665, 1.90962}};

}  // namespace vantrel::sensor3536
