// ITCMOS06290KPB: the colour 3072 x 2048 sensor of 2.4 um pixels (chip
// 0x178B in board register 0xFFFF), read in full with the sensor's window or
// binned 2 x 2 for the board to crop, on the 27 MHz I/O-line board with frame
// memory that reaches the sensor by I2C. Its two fixed start-up lists are
// known only by their first rows, so it runs against the simulator only.
#pragma once

#include "models/boards/board27_i2c.h"
#include "models/common/board_178b_desc.h"
#include "models/group11/model_names.h"

namespace vantrel::group11::itcmos06290kpb {

// The fixed lists: 40 and 48 rows, each ending with 5 ms.
inline constexpr RegRow kListA[] = {{0x3011, 0}, {0x301B, 0}, {0x3037, 8}, Unknown(36), Pause(5)};
inline constexpr RegRow kListB[] = {{0x310C, 1}, {0x33BE, 0x21}, Unknown(45), Pause(5)};
// Held from here to the run's first row: the readout settings, black level 0.
inline constexpr RegRow kSettings[] = {{0x3007, 1},  {0x3004, 0},  {0x3059, 2}, {0x3066, 6},
                                       {0x301B, 30}, {0x3015, 16}, {0x3016, 0}};
inline constexpr RegRow kFull8[] = {{0x300D, 0}, {0x3059, 0}, {0x300E, 0}, {0x300F, 2}, {0x3010, 0}, {0x3101, 48}};
inline constexpr RegRow kFull12[] = {{0x300D, 2}, {0x3059, 2}, {0x300E, 0}, {0x300F, 2}, {0x3010, 0}, {0x3101, 48}};
inline constexpr RegRow kBinned[] = {{0x300D, 5}, {0x3059, 2}, {0x300E, 35}, {0x300F, 2}, {0x3010, 1}, {0x3101, 48}};
// The hold released, the sensor restarted (5 and 25 ms).
inline constexpr RegRow kRun[] = {{0x3007, 0}, {0x3000, 6}, Pause(5), {0x3000, 0}, Pause(25)};

inline constexpr Board27I2cDesc kBoard = [] {
  Board27I2cDesc d{};
  // The open of the 0x178B boards (the version byte and the FPGA version in
  // 0xFEFF after the chip); rows to 4 and columns to 16, at least 256 x 32
  // in either readout.
  d.sensor.open = board178b::kOpen;
  d.sensor.roi = {16, 4, kAllResolutions, 0, 0, 256, 32, false};
  d.fullWidth = 3072;
  d.fullHeight = 2048;
  // Lines at full bandwidth: 212 (424 at 12 bits) on a fast link, 2400 on
  // USB 2.0; binned 205 and 580. The exposure's fixed clocks: 235 (151 at
  // 12 bits), 142 binned.
  d.full = {{212, 424}, 2400, {235, 151}};
  d.binned = {{205, 205}, 580, {142, 142}};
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
  d.binnedCropAdd[0] = 8;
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
  d.listA = Rows(kListA);
  d.listB = Rows(kListB);
  d.settings = Rows(kSettings);
  d.fullMode[0] = Rows(kFull8);
  d.fullMode[1] = Rows(kFull12);
  d.binnedMode = Rows(kBinned);
  d.run = Rows(kRun);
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

}  // namespace vantrel::group11::itcmos06290kpb
