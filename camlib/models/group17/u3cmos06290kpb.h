// U3CMOS06290KPB: U3CMOS06290KMB's sensor and board (u3cmos06290kmb.h) in
// colour, 2.4 um pixels: no wake-up rows before the lists, its own black
// level in the sensor's 0x3015/0x3016, lines of 215 clocks at full
// bandwidth (430 at 12 bits), the board's crop a row higher (binned 8
// columns and 9 rows in), the board's ISP set up before the stream (Bayer
// 4, demosaic 2). Runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group17/u3cmos06290kmb.h"

namespace vantrel::group17::u3cmos06290kpb {

inline constexpr Board27I2cDesc kBoard = [] {
  Board27I2cDesc d = sensor3072i2c::Describe(215);
  d.binnedSlowLineDoubles = true;
  d.listA = u3cmos06290kmb::kBoard.listA;
  d.listB = u3cmos06290kmb::kBoard.listB;
  d.settings = sensor3072i2c::kSettingsOwnLevel;
  d.blackLevel = 0x3015;
  d.fullCrop[1] = 19;
  d.binnedCropAdd[1] = 9;
  d.ispBayer = 4;
  d.ispDemosaic = 2;
  return d;
}();

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS06290KPB", "u3cmos06290kpb")
    .Usb3(0x1221, 0x1222, u"U3CMOS06290KPB(USB2.0)")
    .Flags(kIoRow | f::kUsb3 | f::kRaw12 | f::kIsp | f::kBlackLevel | f::kDdr | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kRes3072x2048).IoLines(4).PixelSize(2.4f).Mosaic(kRGGB).Curve()
    .Colour(kColour06290kpa).MaxGain(5000).Exposure(17, 60000000, 2000).Factory(Board27I2cFactory<kBoard>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{570, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS06290KMB and U3CMOS06290KPB: chip 0x178B in board register 0xFFFF, the version word 0x0700
    // (a new board) in 0xFEFF, the 3072 x 2048 sensor by I2C, the crop at 0xA200 (units of 4)/0xA400,
    // 68-byte trailer counting 100 MHz ticks (103.846 MHz below version 0x0700), lines of 27 MHz in
    // 0x8000 and frames in 0x4000/0x5000, I/O ticks at 27 MHz; its pause holds the frames; the
    // exposure the board's shutter words 0xEC2A/0xEC2B count back from the frame's end.
    SonyBoardProfile(0x1221, 0x1222).Chip(simchip::kBoard, 0xFFFF, 0x178B).VersionWord(0xFEFF, 0x0700)
        .Sensor(3072, 2048, false, 12).Trailer(68).Crop(0xA200, 0xA400, 4).IoUnit(0xEC00, kStrobeOutput, 27000, 0xEE00)
        .Timing(27000, 0x8000, 0x4000, 0x5000).Ticks(100000, 0x0700, 103846).PauseHoldsFrames()
        .BoardShutter(board27i2c::kShutterHigh, board27i2c::kShutterLow, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos06290kpb
