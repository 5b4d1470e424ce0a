// U3CMOS06290KMB: the 3072 x 2048 sensor (chip 0x178B in board register
// 0xFFFF) by its 16-bit registers over the board's I2C master, read in full
// with the sensor's window or binned 2 x 2 for the board to crop, on the
// 27 MHz I/O-line board whose generations part at FPGA version 0x0700 (the
// frame memory's table, the board's shutter copy, the trigger period, the
// real-time switch and the trailer's clock); monochrome, 2.4 um pixels. The
// board's description, shared with the colour camera U3CMOS06290KPB. Of the
// common start-up list only its first and last five rows are known, so both
// cameras run against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_3072_i2c.h"
#include "models/core/sim_boards.h"
#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos06290kmb {

// Before the lists the monochrome sensor is woken (0x3000 = 7, 0x3004 =
// 0x0F), the board's readout set to 3, then 5 ms.
inline constexpr RegRow kHead[] = {{0x3000, 0x07}, {0x3004, 0x0F}, {0x2000, 3}, Pause(5)};
// The first list: 39 rows, then 5 ms.
inline constexpr RegRow kListA[] = {
    {0x3011, 0x00}, {0x301B, 0x00}, {0x3037, 0x08}, {0x3038, 0x00}, {0x3039, 0x00}, {0x30AD, 0x49}, {0x30AF, 0x54},
    {0x30B0, 0x33}, {0x30B3, 0x0A}, {0x30C4, 0x30}, {0x3103, 0x03}, {0x3104, 0x08}, {0x3107, 0x10}, {0x310F, 0x01},
    {0x32E5, 0x06}, {0x32E6, 0x00}, {0x32E7, 0x1F}, {0x32E8, 0x00}, {0x32E9, 0x00}, {0x32EA, 0x00}, {0x32EB, 0x00},
    {0x32EC, 0x00}, {0x32EE, 0x00}, {0x32F2, 0x02}, {0x32F4, 0x00}, {0x32F5, 0x00}, {0x32F6, 0x00}, {0x32F7, 0x00},
    {0x32F8, 0x00}, {0x32FC, 0x02}, {0x3310, 0x11}, {0x3338, 0x81}, {0x333D, 0x00}, {0x3362, 0x00}, {0x336B, 0x02},
    {0x336E, 0x11}, {0x33B4, 0xFE}, {0x33B5, 0x06}, {0x33B9, 0x00}, Pause(5)};
// The common list: 47 rows from 0x310C to 0x33DA, then 5 ms; its first and
// last five rows are known.
inline constexpr RegRow kListB[] = {{0x310C, 0x01}, {0x33BE, 0x21}, {0x33BF, 0x21}, {0x33C0, 0x2C},
                                    {0x33C1, 0x2C}, Unknown(37),    {0x33D6, 0x10}, {0x33D7, 0x0F},
                                    {0x33D8, 0x0E}, {0x33D9, 0x0C}, {0x33DA, 0x06}, Pause(5)};
// The board's description: lines of 212 clocks at full bandwidth, on USB
// 2.0 the binned line doubled at 12 bits too, the board's crop binned 4
// columns in.
inline constexpr Board27I2cDesc kBoard = [] {
  Board27I2cDesc d = sensor3072i2c::Describe(212);
  d.binnedSlowLineDoubles = true;
  d.binnedCropAdd[0] = 4;
  d.head = Rows(kHead);
  d.listA = Rows(kListA);
  d.listB = Rows(kListB);
  return d;
}();

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS06290KMB", "u3cmos06290kmb")
    .Usb3(0x1223, 0x1224, u"U3CMOS06290KMB(USB2.0)")
    .Flags(kIoRow | f::kMono | f::kUsb3 | f::kRaw12 | f::kDdr | f::kPreciseFrameRate | f::kLensPorts)
    .Speed(9, 9).Resolutions(kRes3072x2048).IoLines(4).PixelSize(2.4f).Mosaic(kMono)
    .MaxGain(5000).Exposure(17, 60000000, 2000).Factory(Board27I2cFactory<kBoard>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{560, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS06290KMB and U3CMOS06290KPB: chip 0x178B in board register 0xFFFF, the version word 0x0700
    // (a new board) in 0xFEFF, the 3072 x 2048 sensor by I2C, the crop at 0xA200 (units of 4)/0xA400,
    // 68-byte trailer counting 100 MHz ticks (103.846 MHz below version 0x0700), lines of 27 MHz in
    // 0x8000 and frames in 0x4000/0x5000, I/O ticks at 27 MHz; its pause holds the frames; the
    // exposure the board's shutter words 0xEC2A/0xEC2B count back from the frame's end.
    SonyBoardProfile(0x1223, 0x1224).Chip(simchip::kBoard, 0xFFFF, 0x178B).VersionWord(0xFEFF, 0x0700)
        .Sensor(3072, 2048, true, 12).Trailer(68).Crop(0xA200, 0xA400, 4).IoUnit(0xEC00, kStrobeOutput, 27000, 0xEE00)
        .Timing(27000, 0x8000, 0x4000, 0x5000).Ticks(100000, 0x0700, 103846).PauseHoldsFrames()
        .BoardShutter(board27i2c::kShutterHigh, board27i2c::kShutterLow, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos06290kmb
