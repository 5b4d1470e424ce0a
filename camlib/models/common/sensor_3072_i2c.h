// The 3072 x 2048 Sony sensor reached by its 16-bit registers over the I2C
// master of the 27 MHz I/O-line boards of chip 0x178B (models/boards/
// board27_i2c.h): what every camera of it shares. Full resolution reads the
// sensor's window (34 columns and 16 rows beyond the image, its columns
// counted from the right edge); binned 2 x 2 it reads its whole 3104 x 2064
// for the board to crop. Rows to 4 and columns to 16, at least 256 x 32.
// The exposure's fixed clocks 235 (151 at 12 bits), 142 binned; the
// shortest frame the window's rows + 80 (2200 binned), 8 lines beyond the
// exposure; boards from FPGA version 0x0700 on keep the frame memory's
// table, the mixed trigger and the sequencer and count the trailer's ticks
// at 100 MHz (103.846 MHz before). The cameras add their lists, lines and
// the board's crop. Description data only.
#pragma once

#include "models/boards/board27_i2c.h"
#include "models/common/board_178b_desc.h"
#include "models/core/register_program.h"

namespace vantrel::sensor3072i2c {

// Held from here to the run's first row: the readout settings, black level 16.
inline constexpr RegRow kSettings[] = {{0x3007, 1},  {0x3004, 0},  {0x3059, 2}, {0x3066, 6},
                                       {0x301B, 30}, {0x3015, 16}, {0x3016, 0}};
// The settings without the black level, for the cameras that keep their own.
inline constexpr RowTable kSettingsOwnLevel = {kSettings, 5};
inline constexpr RegRow kFull8[] = {{0x300D, 0}, {0x3059, 0}, {0x300E, 0}, {0x300F, 2}, {0x3010, 0}, {0x3101, 48}};
inline constexpr RegRow kFull12[] = {{0x300D, 2}, {0x3059, 2}, {0x300E, 0}, {0x300F, 2}, {0x3010, 0}, {0x3101, 48}};
inline constexpr RegRow kBinned[] = {{0x300D, 5}, {0x3059, 2}, {0x300E, 35}, {0x300F, 2}, {0x3010, 1}, {0x3101, 48}};
// The hold released, the sensor restarted (5 and 25 ms).
inline constexpr RegRow kRun[] = {{0x3007, 0}, {0x3000, 6}, Pause(5), {0x3000, 0}, Pause(25)};

// The description with lines at full bandwidth of `line` clocks (twice at
// 12 bits) on a fast link, 2400 on USB 2.0, binned 205 and 580.
constexpr Board27I2cDesc Describe(uint16_t line) {
  Board27I2cDesc d{};
  // The open of the 0x178B boards (the version byte and the FPGA version in
  // 0xFEFF after the chip).
  d.sensor.open = board178b::kOpen;
  d.sensor.roi = {16, 4, kAllResolutions, 0, 0, 256, 32, false};
  d.fullWidth = 3072;
  d.fullHeight = 2048;
  d.full = {{line, static_cast<uint16_t>(2 * line)}, 2400, {235, 151}};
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
  d.settings = Rows(kSettings);
  d.fullMode[0] = Rows(kFull8);
  d.fullMode[1] = Rows(kFull12);
  d.binnedMode = Rows(kBinned);
  d.run = Rows(kRun);
  return d;
}

}  // namespace vantrel::sensor3072i2c
