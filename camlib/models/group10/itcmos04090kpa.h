// ITCMOS04090KPA: the colour 2688 x 1520 sensor of 2.9 um pixels (chip
// 0x464A in board register 0xFF00) on the 50 MHz I/O-line board with frame
// memory that reaches the sensor one register at a time over I2C and times
// lines and frames itself; its conversion gain low, high or HDR. The fourth
// start-up table is known only by its first and last rows, so it runs
// against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/board_464a_desc.h"
#include "models/common/sensor_464a_desc.h"
#include "models/core/sim_boards.h"
#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos04090kpa {

inline constexpr ResolutionRow kResolutions[] = {{2688, 1520, 90, 1, 1}};
inline constexpr ColourData kColour = {
    {460, 256, 403}, {1.542550, -0.531062, -0.011488, -0.323973, 1.660886, -0.336913, 0.061678, -0.786031, 1.724352}};

inline constexpr Board464aDesc kCamera = [] {
  Board464aDesc d = sensor464a::Sensor();
  d.io.open = board464a::kOpen;
  // Lines at full bandwidth {8 bits, 16}: 348, 672 on a fast link; 4200,
  // 8400 on USB 2.0. Before the first bandwidth: 340 and 1616 lines.
  d.baseLine[0][0] = 348;
  d.baseLine[0][1] = 672;
  d.baseLine[1][0] = 4200;
  d.baseLine[1][1] = 8400;
  d.firstLine = 340;
  d.firstMinFrame = 1616;
  d.frameMargin = 70;
  d.boardWindow[0] = 2;
  d.boardWindow[1] = 20;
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

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{290, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS04090KPA: chip 0x464A in board register 0xFF00, the controller level 56 and the version word in
    // 0xFE00, the colour 2688 x 1520 sensor written one register at a time by I2C, the window at 0x0800
    // (units of 4)/0x0900, 68-byte trailer, the run switch 0x0100 as the gate, lines of 50 MHz in 0x0700
    // and frames in 0x0500/0x0600, I/O ticks at 50 MHz.
    SonyBoardProfile(0x13F6, 0x13F7).Chip(simchip::kBoard, 0xFF00, 0x464A).Versions(56, 0x0100)
        .Sensor(2688, 1520, false, 12).Trailer(68).Crop(0x0800, 0x0900, 4).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00)
        .Gate(0x0100).Timing(50000, 0x0700, 0x0500, 0x0600).SensorShutter({0x3058, 3, {true, 0}, true}),
};
// clang-format on

}  // namespace vantrel::group10::itcmos04090kpa
