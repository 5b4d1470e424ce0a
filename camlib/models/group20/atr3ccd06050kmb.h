// ATR3CCD06050KMB (atr3ccd06050kmb): the 2748 x 2200 cooled Sony CCD sensor;
// monochrome, 4.54 um pixels, read whole or as 2748 x 1092 at two speeds;
// the board's logic version picks its pixel clock. The sensor and its
// readouts are those of the cooled 2748 cameras (common/cooled_ccd_desc.h);
// the description is read by the uncooled CCD board's camera.
#pragma once

#include <cstdint>

#include "models/common/cooled_ccd_desc.h"
#include "models/group20/model_names.h"
#include "models/sonyccd/uncooled_ccd_board.h"

namespace vantrel::group20::atr3ccd06050kmb {

namespace cc = cooledccd;

// A readout of the sensor's 16 timing values as rows of 0x0560 to 0x056F;
// the 2748 x 1092 one with this camera's three values in 0x0563 to 0x0565.
struct Readout {
  uint32_t w[32];
};
constexpr Readout ReadoutOf(const uint32_t (&values)[16]) {
  Readout r = {};
  for (uint32_t i = 0; i < 16; ++i) {
    r.w[2 * i] = cc::reg::kTiming0 + i;
    r.w[2 * i + 1] = values[i];
  }
  return r;
}
// Takes the camera's own three by reference: GCC's UBSan makes a pointer's
// null test non-constant, which would drop the table out of constexpr.
constexpr Readout ReadoutOf(const uint32_t (&values)[16], const uint32_t (&own)[3]) {
  Readout r = ReadoutOf(values);
  for (uint32_t i = 0; i < 3; ++i) {
    r.w[2 * (cc::kBinnedModelRow + i) + 1] = own[i];
  }
  return r;
}
inline constexpr uint32_t kHalfValues[3] = {0x4601E, 0xB402B, 0x9CC4D0};
inline constexpr Readout kReadoutFull = ReadoutOf(cc::kFullTiming);
inline constexpr Readout kReadoutHalf = ReadoutOf(cc::kBinnedTiming, kHalfValues);

// The full frame's 0x0563 takes bit 0 on the USB 2.0 row.
inline constexpr CcdReadoutMode kModes[] = {{{kReadoutFull.w, 32},
                                             cc::reg::kTimingShift,
                                             cc::kFullTiming[3] | cc::kSlowLinkShift,
                                             cc::kFullVertical,
                                             cc::kFullFrame,
                                             cc::kWidth,
                                             cc::kFullHeight},
                                            {{kReadoutHalf.w, 32}, 0, 0, 119, 1211, cc::kWidth, cc::kBinnedHeight}};
// The copies at any resolution (2748 x 1092's past the table); logic
// version 0x500 counts 50 MHz in whole numbers.
inline constexpr CcdReadoutModes kReadouts = {kModes, 2, false, true, false, 0x500, 50};

// The sensor selected by 0xFFFB = 0x694 and its clock word 0xA2003;
// 53.846 MHz on both links unless the logic says otherwise; speed 0
// stretches the line by 800 on USB 3, speed 1 by nothing; on the USB 2.0
// row 5000 / 4000 with samples wider than 8 bits, 1400 / 900 at 8 bits;
// the line is 3184 clocks until the first speed; a failed trigger of the
// 800 ms run ends the start; no pause inside a trigger.
constexpr UncooledCcdBoardDesc Sensor() {
  UncooledCcdBoardDesc d = {{{cc::kPixelClockMHz, cc::kPixelClockMHz},
                             cc::reg::kGain,
                             0.028,
                             cc::kSensorId,
                             static_cast<uint16_t>(cc::kSensorChip & 0xFFFF),
                             cc::kTimingBase,
                             cc::kLineBase,
                             cc::kFullVertical,
                             cc::kFullFrame,
                             cc::kWidth,
                             cc::kFullHeight,
                             {{800, 0, 0}, {5000, 4000, 0}, {1400, 900, 0}},
                             cc::kPositionAStart * cc::kPositionScale,
                             cc::kPositionC0,
                             cc::kPositionDHigh * cc::kPositionScale + cc::kPositionDLow,
                             0,
                             0,
                             {{nullptr, 0}, {nullptr, 0}},
                             false,
                             {nullptr, 0},
                             false,
                             800,
                             0},
                            cc::kLineBase,
                            UncooledCcdStart::kModeTable,
                            {0xA2003, 0xA2003},
                            false,
                            true,
                            false,
                            false,
                            0,
                            true};
  d.modes = &kReadouts;
  return d;
}
inline constexpr UncooledCcdBoardDesc kSensor = Sensor();

inline constexpr ResolutionRow kResolutions[] = {{2748, 2200, 7, 1, 1}, {2748, 1092, 13, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CCD06050KMB", "atr3ccd06050kmb")
    .Usb3(0x1012, 0x1026, u"ATR3CCD06050KMB(USB2.0)")
    .Flags(f::kVariant1 | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw14 | f::kFan | f::kTecOnOff
        | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kRaw8).Speed(1, 1).Resolutions(kResolutions)
    .Fan(4).IoLines(4).PixelSize(4.54f).PixelFormat(3).Mosaic(kMono).Tec(true, 106).MaxGain(4700)
    .Exposure(60, 3600000000u, 100000).Factory(UncooledCcdBoardFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{550, kEntry}};

}  // namespace vantrel::group20::atr3ccd06050kmb
