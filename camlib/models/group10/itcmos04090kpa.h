// ITCMOS04090KPA: the colour 2688 x 1520 sensor of 2.9 um pixels (chip
// 0x464A in board register 0xFF00) on the 50 MHz I/O-line board with frame
// memory that reaches the sensor one register at a time over I2C and times
// lines and frames itself; its conversion gain low, high or HDR. The fourth
// start-up table is known only by its first and last rows, so it runs
// against the simulator only.
#pragma once

#include "models/common/board_464a_desc.h"
#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos04090kpa {

inline constexpr ResolutionRow kResolutions[] = {{2688, 1520, 90, 1, 1}};
inline constexpr ColourData kColour = {
    {460, 256, 403}, {1.542550, -0.531062, -0.011488, -0.323973, 1.660886, -0.336913, 0.061678, -0.786031, 1.724352}};

// The sensor's reset, 5 ms.
inline constexpr RegRow kT1[] = {{0x3000, 1}, {0x3004, 4}, {0x3004, 0}, Pause(5)};
inline constexpr RegRow kT2[] = {{0x300C, 0x42}, {0x300D, 0x2E}, {0x314C, 0xB0}, {0x314D, 0x00}, {0x315A, 0x02},
                                 {0x3168, 0x8F}, {0x316A, 0x7E}, {0x319E, 0x01}, Pause(5)};
// After the window: its height and start set to the sensor's own until the
// next window, conversion gain high.
inline constexpr RegRow kT3[] = {
    {0x304C, 0x14}, {0x304E, 0x01}, {0x304F, 0x00}, {0x3056, 0x02}, {0x3057, 0x06}, {0x3072, 0x14}, {0x3073, 0x00},
    {0x3074, 0x3C}, {0x3075, 0x00}, {0x3076, 0x02}, {0x3077, 0x06}, {0x31A0, 0x20}, {0x3302, 0x04}, {0x3303, 0x00},
    {0x3019, 0x01}, {0x3A01, 0x03}, {0x3A18, 0x8F}, {0x3A19, 0x00}, {0x3A1A, 0x4F}, {0x3A1B, 0x00}, {0x3A1C, 0x47},
    {0x3A1D, 0x00}, {0x3A1E, 0x37}, {0x3A1F, 0x01}, {0x3A20, 0x4F}, {0x3A21, 0x00}, {0x3A22, 0x87}, {0x3A23, 0x00},
    {0x3A24, 0x4F}, {0x3A25, 0x00}, {0x3A26, 0x7F}, {0x3A27, 0x00}, {0x3A28, 0x3F}, {0x3A29, 0x00}};
// 93 settings of registers 0x30BE to 0x37B0; the 85 between these are not
// known here.
inline constexpr RegRow kT4[] = {{0x30BE, 0x5E}, {0x30BF, 0x06}, {0x319E, 0x01}, Unknown(85),   {0x3796, 0x7F},
                                 {0x3797, 0x07}, {0x3798, 0xBF}, {0x3798, 0x07}, {0x37B0, 0x37}};

inline constexpr Board464aDesc kCamera = [] {
  Board464aDesc d{};
  // Rows to 4 and columns to 48, at least 320 x 372.
  d.io.open = board464a::kOpen;
  d.io.roi = {48, 4, kAllResolutions, 0, 0, 320, 372, false};
  d.fullWidth = 2688;
  d.fullHeight = 1520;
  // Lines at full bandwidth {8 bits, 16}: 348, 672 on a fast link; 4200,
  // 8400 on USB 2.0. Before the first bandwidth: 340 and 1616 lines.
  d.baseLine[0][0] = 348;
  d.baseLine[0][1] = 672;
  d.baseLine[1][0] = 4200;
  d.baseLine[1][1] = 8400;
  d.firstLine = 340;
  d.firstMinFrame = 1616;
  d.frameMargin = 70;
  // Columns from 36, rows from 60, width + 24, height + 6; the end row
  // height + 14 + start, at most 1604; 0x30CE = 100 from height + 6 = 110.
  d.left = 36;
  d.top = 60;
  d.extraWidth = 24;
  d.extraHeight = 6;
  d.endExtra = 14;
  d.endLimit = 1604;
  d.tallFrom = 110;
  d.tallValue = 100;
  d.boardWindow[0] = 2;
  d.boardWindow[1] = 20;
  d.t1 = Rows(kT1);
  d.t2 = Rows(kT2);
  d.t3 = Rows(kT3);
  d.t4 = Rows(kT4);
  d.bayer = 4;
  d.demosaic = 4;
  return d;
}();

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS04090KPA", "itcmos04090kpa")
    .Usb3(0x13F6, 0x13F7, u"ITCMOS04090KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(2.9f).Mosaic(kRGGB).Curve().ConversionGain(1)
    .Colour(kColour).MaxGain(5000).Exposure(11, 15000000, 2000).Factory(Board464aFactory<kCamera>).SimulatorOnly();
// clang-format on

}  // namespace vantrel::group10::itcmos04090kpa
