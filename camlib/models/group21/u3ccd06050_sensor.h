// The 2748 x 2200 Sony CCD of U3CCD06050KPA, U3CCD06050KMA and
// U3CCD06050KPB on the uncooled cameras' board (sonyccd/uncooled_ccd_board.h):
// a readout program for the full frame and one for 2748 x 1092, the line's
// stretch by speed, link and sample width, and the clock word the sensor's
// answer picks. The cooled one adds the temperature, the trigger source and
// the board's logic version, which picks its pixel clock.
#pragma once

#include <cstdint>

#include "models/sonyccd/uncooled_ccd_board.h"

namespace vantrel::group21::u3ccd06050 {

// The full frame's readout; 2748 x 1092's of the colour sensors and of the
// monochrome one.
// clang-format off
inline constexpr uint32_t kReadoutFull[] = {
    0x0560, 0x1, 0x0561, 0x100000, 0x0562, 0xC70, 0x0563, 0x46000, 0x0564, 0x3FFFFFF, 0x0565, 0x3FFFFFF,
    0x0566, 0x3FFFFFF, 0x0567, 0x8D5, 0x0568, 0x2002, 0x0569, 0x0, 0x056A, 0x1FFF, 0x056B, 0x1FFF,
    0x056C, 0x1FFF, 0x056D, 0x1FFF, 0x056E, 0x1FFF, 0x056F, 0x1FFF};
inline constexpr uint32_t kReadoutHalfColour[] = {
    0x0560, 0x300801, 0x0561, 0x1100000, 0x0562, 0x8C70, 0x0563, 0xA001, 0x0564, 0x7400D, 0x0565, 0xA164F7,
    0x0566, 0x3FFFFFF, 0x0567, 0x4BB, 0x0568, 0x2002, 0x0569, 0x0, 0x056A, 0x1FFF, 0x056B, 0x1FFF,
    0x056C, 0x1FFF, 0x056D, 0x1FFF, 0x056E, 0x1FFF, 0x056F, 0x1FFF};
inline constexpr uint32_t kReadoutHalfMono[] = {
    0x0560, 0x300801, 0x0561, 0x1100000, 0x0562, 0x8C70, 0x0563, 0x4601E, 0x0564, 0xB402B, 0x0565, 0x9CC4D0,
    0x0566, 0x3FFFFFF, 0x0567, 0x4BB, 0x0568, 0x2002, 0x0569, 0x0, 0x056A, 0x1FFF, 0x056B, 0x1FFF,
    0x056C, 0x1FFF, 0x056D, 0x1FFF, 0x056E, 0x1FFF, 0x056F, 0x1FFF};
// clang-format on

// The full frame's 0x0563 takes bit 0 on the USB 2.0 row; each resolution's
// first line, frame (lines) and size.
inline constexpr CcdReadoutMode kModesColour[] = {{{kReadoutFull, 32}, 0x0563, 0x46001, 61, 2261, 2748, 2200},
                                                  {{kReadoutHalfColour, 32}, 0, 0, 140, 1301, 2748, 1092}};
inline constexpr CcdReadoutMode kModesMono[] = {{{kReadoutFull, 32}, 0x0563, 0x46001, 61, 2261, 2748, 2200},
                                                {{kReadoutHalfMono, 32}, 0, 0, 119, 1211, 2748, 1092}};
// The speed's copies at any resolution (past the table with 2748 x 1092's);
// the cooled camera's logic version 0x500 counts 50 MHz in whole numbers.
inline constexpr CcdReadoutModes kReadoutsCooled = {kModesColour, 2, false, true, false, 0x500, 50};
inline constexpr CcdReadoutModes kReadoutsColour = {kModesColour, 2, false, true, false, 0, 0};
inline constexpr CcdReadoutModes kReadoutsMono = {kModesMono, 2, false, true, false, 0, 0};

// The sensor's first answer 0x99280694 and its second 0x99280695.
inline constexpr uint32_t kSecondAnswer = 0x99280695;

// The sensor selected by 0xFFFB = 0x694; 53.846 MHz unless the logic says
// otherwise; the gain's factor 2.8 %; the line of 3184 clocks from
// construction on and its stretch by speed 0 / 1 (USB 3, USB 2.0 with
// samples wider than 8 bits, USB 2.0 at 8 bits); the positions A =
// 375 x 8192, C = 27271543 and D = 406 x 8192 + 379 before the stretch; the
// clock words of the two answers; an 800 ms run whose failed trigger ends
// the start.
struct Stretch {
  uint16_t usb3[2], deep[2], narrow[2];
};
constexpr UncooledCcdBoardDesc Sensor(const CcdReadoutModes& modes, const Stretch& s, bool cooled, uint32_t word0,
                                      uint32_t word1, uint32_t second) {
  UncooledCcdBoardDesc d = {{{53.846, 53.846},
                             0x0105,
                             2.8 / 100,
                             0xFFFB,
                             0x694,
                             436,
                             3184,
                             61,
                             2261,
                             2748,
                             2200,
                             {{s.usb3[0], s.usb3[1], 0}, {s.deep[0], s.deep[1], 0}, {s.narrow[0], s.narrow[1], 0}},
                             375 * 8192,
                             27271543,
                             406 * 8192 + 379,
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
                            {word0, word1},
                            false,
                            true,
                            false,
                            false,
                            0,
                            cooled};
  d.modes = &modes;
  d.modeSecondAnswer = second;
  return d;
}
// U3CCD06050KPA: cooled; the first answer alone, clock word 0xA2504.
inline constexpr UncooledCcdBoardDesc kSensorCooled =
    Sensor(kReadoutsCooled, {{800, 30}, {4900, 3990}, {1450, 800}}, true, 0xA2504, 0xA2504, 0);
// U3CCD06050KMA: either answer, clock word 0xA2F07 for both.
inline constexpr UncooledCcdBoardDesc kSensorMono =
    Sensor(kReadoutsMono, {{30, 800}, {5000, 4000}, {1400, 900}}, false, 0xA2F07, 0xA2F07, kSecondAnswer);
// U3CCD06050KPB: 0xA2504 for the first answer, 0xA2F07 for the second.
inline constexpr UncooledCcdBoardDesc kSensorColour =
    Sensor(kReadoutsColour, {{30, 800}, {4900, 3990}, {1450, 800}}, false, 0xA2504, 0xA2F07, kSecondAnswer);

}  // namespace vantrel::group21::u3ccd06050
