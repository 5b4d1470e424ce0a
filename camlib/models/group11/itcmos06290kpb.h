// ITCMOS06290KPB: the colour 3072 x 2048 sensor of 2.4 um pixels (chip
// 0x178B in board register 0xFFFF), read in full with the sensor's window or
// binned 2 x 2 for the board to crop, on the 27 MHz I/O-line board with frame
// memory that reaches the sensor by I2C. Its two fixed start-up lists are
// known only by their first rows, so it runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_3072_i2c.h"
#include "models/core/sim_boards.h"
#include "models/group11/model_names.h"

namespace vantrel::group11::itcmos06290kpb {

// The fixed lists: 40 and 48 rows, each ending with 5 ms.
inline constexpr RegRow kListA[] = {{0x3011, 0}, {0x301B, 0}, {0x3037, 8}, Unknown(36), Pause(5)};
inline constexpr RegRow kListB[] = {{0x310C, 1}, {0x33BE, 0x21}, Unknown(45), Pause(5)};

inline constexpr Board27I2cDesc kBoard = [] {
  // Lines at full bandwidth: 212 (424 at 12 bits) on a fast link.
  Board27I2cDesc d = sensor3072i2c::Describe(212);
  d.listA = Rows(kListA);
  d.listB = Rows(kListB);
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {{3072, 2048, 69, 1, 1}, {1536, 1024, 69, 2, 1}};
inline constexpr ColourData kColour = {
    {516, 256, 418}, {1.358517, -0.385351, 0.026834, -0.140172, 1.18355, -0.043378, 0.108396, -0.592409, 1.484013}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS06290KPB", "itcmos06290kpb")
    .Usb3(0x1408, 0x1409, u"ITCMOS06290KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kRaw12 | f::kTriggerSoftware | f::kTriggerExternal |
           f::kDdrAny | f::kDdr | f::kRaw8 | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(2.4f).Mosaic(kRGGB).Curve().Colour(kColour)
    .MaxGain(5000).Exposure(17, 60000000, 2000).Factory(Board27I2cFactory<kBoard>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{60, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS06290KPB: chip 0x178B in board register 0xFFFF, the version word 0x0700 (a new board) in
    // 0xFEFF, the colour 3072 x 2048 sensor by I2C, the crop at 0xA200 (units of 4)/0xA400, 68-byte
    // trailer counting 100 MHz ticks (103.846 MHz below version 0x0700), lines of 27 MHz in 0x8000 and
    // frames in 0x4000/0x5000, I/O ticks at 27 MHz; its pause holds the frames; the exposure the
    // board's shutter words 0xEC2A/0xEC2B count back from the frame's end.
    SonyBoardProfile(0x1408, 0x1409).Chip(simchip::kBoard, 0xFFFF, 0x178B).VersionWord(0xFEFF, 0x0700)
        .Sensor(3072, 2048, false, 12).Trailer(68).Crop(0xA200, 0xA400, 4).IoUnit(0xEC00, kStrobeOutput, 27000, 0xEE00)
        .Timing(27000, 0x8000, 0x4000, 0x5000).Ticks(100000, 0x0700, 103846).PauseHoldsFrames()
        .BoardShutter(board27i2c::kShutterHigh, board27i2c::kShutterLow, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group11::itcmos06290kpb
