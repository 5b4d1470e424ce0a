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

#include "models/boards/board27_i2c.h"
#include "models/common/board_178b_desc.h"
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
// Held from here to the run's first row: the readout settings, then the
// black level (16 on the monochrome camera, the stored one on the colour).
inline constexpr RegRow kSettings[] = {{0x3007, 1},    {0x3004, 0},  {0x3059, 2}, {0x3066, 6},
                                       {0x301B, 0x1E}, {0x3015, 16}, {0x3016, 0}};
inline constexpr RowTable kSettingsColour = {kSettings, 5};
inline constexpr RegRow kFull8[] = {{0x300D, 0}, {0x3059, 0}, {0x300E, 0}, {0x300F, 2}, {0x3010, 0}, {0x3101, 0x30}};
inline constexpr RegRow kFull12[] = {{0x300D, 2}, {0x3059, 2}, {0x300E, 0}, {0x300F, 2}, {0x3010, 0}, {0x3101, 0x30}};
inline constexpr RegRow kBinned[] = {{0x300D, 5}, {0x3059, 2}, {0x300E, 0x23},
                                     {0x300F, 2}, {0x3010, 1}, {0x3101, 0x30}};
// The hold released, the sensor restarted (5 and 25 ms).
inline constexpr RegRow kRun[] = {{0x3007, 0}, {0x3000, 6}, Pause(5), {0x3000, 0}, Pause(25)};

inline constexpr Board27I2cDesc kBoard = [] {
  Board27I2cDesc d{};
  // Rows to 4 and columns to 16, at least 256 x 32 in either readout.
  d.sensor.open = board178b::kOpen;
  d.sensor.roi = {16, 4, kAllResolutions, 0, 0, 256, 32, false};
  d.fullWidth = 3072;
  d.fullHeight = 2048;
  // Lines at full bandwidth: 212 (424 at 12 bits) on a fast link, 2400 on
  // USB 2.0; binned 205 and 580, both doubled at 12 bits on USB 2.0. The
  // exposure's fixed clocks: 235 (151 at 12 bits), 142 binned.
  d.full = {{212, 424}, 2400, {235, 151}};
  d.binned = {{205, 205}, 580, {142, 142}};
  d.binnedSlowLineDoubles = true;
  d.firstLine = 207;
  d.minFrameMargin = 80;
  d.binnedMinFrame = 2200;
  d.frameMargin = 8;
  d.triggerExtra = 4528;
  d.oldTriggerLines = 2128;
  d.windowExtra[0] = 34;
  d.windowExtra[1] = 16;
  d.areaWidth = 3104;
  d.areaHeight = 2064;
  d.fullCrop[0] = 1;
  d.fullCrop[1] = 20;
  d.binnedCropAdd[0] = 4;
  d.binnedCropAdd[1] = 10;
  d.linePace[0][0] = 9000;
  d.linePace[0][1] = 21000;
  d.linePace[1][0] = 2;
  d.linePace[1][1] = 1000;
  d.newBoardFrom = 0x0700;
  // The sequencer, UART and mixed trigger on new boards, reload from
  // version 0x0108, the board's black level from version byte 56.
  d.caps = {devcap::kSeqFollowsRate, devcap::kSequencer | devcap::kUart | devcap::kMixedTrigger, 0x0700, true};
  d.earlyCaps = {0, devcap::kReload, 0x0108};
  d.tickMHz[0] = 103.846;
  d.tickMHz[1] = 100.0;
  d.hold = 0x3007;
  d.shutter = 0x3034;
  d.gain = 0x301F;
  d.windowColumn = 0x319C;
  d.windowRow = 0x31A0;
  d.windowWidth = 0x319E;
  d.windowHeight = 0x31A2;
  d.windowLatch[0] = 0x31A5;
  d.windowLatch[1] = 0x31A4;
  d.stop = 0x3009;
  d.head = Rows(kHead);
  d.listA = Rows(kListA);
  d.listB = Rows(kListB);
  d.settings = Rows(kSettings);
  d.fullMode[0] = Rows(kFull8);
  d.fullMode[1] = Rows(kFull12);
  d.binnedMode = Rows(kBinned);
  d.run = Rows(kRun);
  return d;
}();

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS06290KMB", "u3cmos06290kmb")
    .Usb3(0x1223, 0x1224, u"U3CMOS06290KMB(USB2.0)")
    .Flags(kIoRow | f::kMono | f::kUsb3 | f::kRaw12 | f::kDdr | f::kPreciseFrameRate | f::kLensPorts)
    .Speed(9, 9).Resolutions(kRes3072x2048).IoLines(4).PixelSize(2.4f).Mosaic(kMono)
    .MaxGain(5000).Exposure(17, 60000000, 2000).Factory(Board27I2cFactory<kBoard>).SimulatorOnly();
// clang-format on

}  // namespace vantrel::group17::u3cmos06290kmb
