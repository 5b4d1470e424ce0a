// The 1938 x 1460 cooled Sony CCD of ATR3CCD02800KMA and ATR3CCD02800KPA:
// the uncooled cameras' board and run (sonyccd/uncooled_ccd_board.cpp) with
// the cooled cameras' temperature, trigger source and version, and a
// readout program for each of its three resolutions. The two differ in
// their 1610 x 1212 readout and in the speeds the monochrome one counts as
// its speed 1.
#pragma once

#include <cstdint>

#include "models/sonyccd/uncooled_ccd_board.h"

namespace vantrel::group20::atr3ccd02800 {

// The readouts of 1938 x 1460, 1610 x 1212 (its 0x0565 by model) and
// 1930 x 1092.
// clang-format off
inline constexpr uint32_t kReadoutFull[] = {
    0x0560, 0x1, 0x0561, 0x100000, 0x0562, 0x940, 0x0563, 0xA000, 0x0564, 0x3FFFFFF, 0x0565, 0x3FFFFFF,
    0x0566, 0x3FFFFFF, 0x0567, 0x5F1, 0x0568, 0x2002, 0x0569, 0x0, 0x056A, 0x1FFF, 0x056B, 0x1FFF,
    0x056C, 0x1FFF, 0x056D, 0x1FFF, 0x056E, 0x1FFF, 0x056F, 0x1FFF};
struct Readout20 {
  uint32_t w[40];
};
constexpr Readout20 Readout1610(uint32_t r565) {
  return {{
      0x051B, 0xF807C, 0x051C, 0xF807C, 0x0543, 0xD2069, 0x0544, 0xD2069, 0x0560, 0x300801, 0x0561, 0x1100000,
      0x0562, 0x893E, 0x0563, 0xA000, 0x0564, 0x3800D, 0x0565, r565, 0x0566, 0x3FFFFFF, 0x0567, 0x9E6000,
      0x0568, 0x2002, 0x0569, 0x0, 0x056A, 0x1FFF, 0x056B, 0x1FFF, 0x056C, 0x1FFF, 0x056D, 0x1FFF,
      0x056E, 0x1FFF, 0x056F, 0x1FFF}};
}
inline constexpr auto kReadout1610Kma = Readout1610(0xA5E529);
inline constexpr auto kReadout1610Kpa = Readout1610(0xA36515);
inline constexpr uint32_t kReadout1930[] = {
    0x051B, 0x1700B8, 0x051C, 0x1700B8, 0x0543, 0x60030, 0x0544, 0x60030, 0x0560, 0x300801, 0x0561, 0x1100000,
    0x0562, 0x893E, 0x0563, 0xA000, 0x0564, 0x4600D, 0x0565, 0x9E64EF, 0x0566, 0x3FFFFFF, 0x0567, 0x9E6000,
    0x0568, 0x2002, 0x0569, 0x0, 0x056A, 0x1FFF, 0x056B, 0x1FFF, 0x056C, 0x1FFF, 0x056D, 0x1FFF,
    0x056E, 0x1FFF, 0x056F, 0x1FFF};
// clang-format on

// Each resolution's first line and frame (lines) and size; the colour
// sensor's 1610 x 1212 starts 20 lines higher.
inline constexpr CcdReadoutMode kModesKma[] = {{{kReadoutFull, 32}, 0, 0, 24, 1521, 1938, 1460},
                                               {{kReadout1610Kma.w, 40}, 0, 0, 105, 1327, 1610, 1212},
                                               {{kReadout1930, 40}, 0, 0, 154, 1267, 1930, 1092}};
inline constexpr CcdReadoutMode kModesKpa[] = {{{kReadoutFull, 32}, 0, 0, 24, 1521, 1938, 1460},
                                               {{kReadout1610Kpa.w, 40}, 0, 0, 85, 1307, 1610, 1212},
                                               {{kReadout1930, 40}, 0, 0, 154, 1267, 1930, 1092}};
// D goes to 0x0532 and 0x055A too; the copies only at a resolution of the
// table; the board's clock whatever its logic version. The monochrome
// sensor takes every speed above 0 as speed 1.
inline constexpr CcdReadoutModes kReadoutsKma = {kModesKma, 3, true, false, true, 0, 0};
inline constexpr CcdReadoutModes kReadoutsKpa = {kModesKpa, 3, true, false, false, 0, 0};

// The sensor selected by 0xFFFE = 0x674 and its clock word 0xA2505; a
// 53.846 MHz pixel clock on both links; speed 0 stretches the line by 1020
// on USB 3, speed 1 by nothing; on the USB 2.0 row 4080 / 3060 with samples
// wider than 8 bits, 2040 / 1020 at 8 bits; the line is 3184 clocks until
// the first speed; the positions A = 0x2B0000, C = 0x1A02158 and D =
// 0x2EE15C before the stretch; a failed trigger of the 800 ms run ends the
// start; no pause inside a trigger.
constexpr UncooledCcdBoardDesc Sensor(const CcdReadoutModes& modes) {
  UncooledCcdBoardDesc d = {{{53.846, 53.846},
                             0x0105,
                             0.028,
                             0xFFFE,
                             0x674,
                             397,
                             2366,
                             24,
                             1521,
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
                            {0xA2505, 0xA2505},
                            false,
                            true,
                            false,
                            false,
                            0,
                            true};
  d.modes = &modes;
  return d;
}
inline constexpr UncooledCcdBoardDesc kSensorKma = Sensor(kReadoutsKma);
inline constexpr UncooledCcdBoardDesc kSensorKpa = Sensor(kReadoutsKpa);

}  // namespace vantrel::group20::atr3ccd02800
