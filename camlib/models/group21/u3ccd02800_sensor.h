// The 1938 x 1460 Sony CCD of U3CCD02800KMA and U3CCD02800KPA, uncooled, on
// the uncooled cameras' board (sonyccd/uncooled_ccd_board.h): a readout
// program for each of its three resolutions. The monochrome and colour
// cameras program the sensor alike.
#pragma once

#include <cstdint>

#include "models/sonyccd/uncooled_ccd_board.h"

namespace vantrel::group21::u3ccd02800 {

// The readouts of 1938 x 1460, 1610 x 1212 and 1930 x 1092.
// clang-format off
inline constexpr uint32_t kReadoutFull[] = {
    0x0560, 0x1, 0x0561, 0x100000, 0x0562, 0x940, 0x0563, 0xA000, 0x0564, 0x3FFFFFF, 0x0565, 0x3FFFFFF,
    0x0566, 0x3FFFFFF, 0x0567, 0x5F1, 0x0568, 0x2002, 0x0569, 0x0, 0x056A, 0x1FFF, 0x056B, 0x1FFF,
    0x056C, 0x1FFF, 0x056D, 0x1FFF, 0x056E, 0x1FFF, 0x056F, 0x1FFF};
inline constexpr uint32_t kReadout1610[] = {
    0x0560, 0x300801, 0x0561, 0x1100000, 0x0562, 0x893E, 0x0563, 0xA000, 0x0564, 0x3800D, 0x0565, 0xA36515,
    0x0566, 0x3FFFFFF, 0x0567, 0x4F3, 0x0568, 0x2002, 0x0569, 0x0, 0x056A, 0x38001, 0x056B, 0x1FFF,
    0x056C, 0x1FFF, 0x056D, 0x1FFF, 0x056E, 0x1FFF, 0x056F, 0x1FFF};
inline constexpr uint32_t kReadout1930[] = {
    0x0560, 0x300801, 0x0561, 0x1100000, 0x0562, 0x893E, 0x0563, 0xA000, 0x0564, 0x4600D, 0x0565, 0x9E64EF,
    0x0566, 0x3FFFFFF, 0x0567, 0x4F3, 0x0568, 0x2002, 0x0569, 0x0, 0x056A, 0x1FFF, 0x056B, 0x1FFF,
    0x056C, 0x1FFF, 0x056D, 0x1FFF, 0x056E, 0x1FFF, 0x056F, 0x1FFF};
// clang-format on

// Each resolution's first line, frame (lines) and size.
inline constexpr CcdReadoutMode kModes[] = {{{kReadoutFull, 32}, 0, 0, 24, 1601, 1938, 1460},
                                            {{kReadout1610, 32}, 0, 0, 85, 1387, 1610, 1212},
                                            {{kReadout1930, 32}, 0, 0, 154, 1267, 1930, 1092}};
// D goes to 0x0532 and 0x055A too; the speed's copies only at a resolution
// of the table, their line offset and line one clock past the frame's
// (398, 2367); the board's clock whatever its logic version.
inline constexpr CcdReadoutModes kReadouts = {kModes, 3, true, false, false, 0, 0, 398, 2367};

// The sensor selected by 0xFFFE = 0x674 and its clock word 0xA2D05; a
// 53.846 MHz pixel clock on both links; the gain's factor 2.8 %; speed 0 /
// 1 stretch the line by 1020 / 0 on USB 3, on the USB 2.0 row by 4080 /
// 3060 with samples wider than 8 bits and 2040 / 1020 at 8 bits; the line
// is 3184 clocks until the first speed; the positions A = 0x2B0000,
// C = 0x1A02158 and D = 0x2EE15C before the stretch; an 800 ms run whose
// failed trigger ends the start.
constexpr UncooledCcdBoardDesc Sensor() {
  UncooledCcdBoardDesc d = {{{53.846, 53.846},
                             0x0105,
                             2.8 / 100,
                             0xFFFE,
                             0x674,
                             397,
                             2366,
                             24,
                             1601,
                             1938,
                             1460,
                             {{1020, 0, 0}, {4080, 3060, 0}, {2040, 1020, 0}},
                             0x2B0000,
                             0x1A02158,
                             0x2EE15C,
                             0,
                             0,
                             {{nullptr, 0}, {nullptr, 0}},
                             false,
                             {nullptr, 0},
                             false,
                             800,
                             0},
                            3184,
                            UncooledCcdStart::kModeTable,
                            {0xA2D05, 0xA2D05},
                            false,
                            true,
                            false,
                            false,
                            0,
                            false};
  d.modes = &kReadouts;
  return d;
}
inline constexpr UncooledCcdBoardDesc kSensor = Sensor();

}  // namespace vantrel::group21::u3ccd02800
