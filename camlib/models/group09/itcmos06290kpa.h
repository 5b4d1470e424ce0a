// ITCMOS06290KPA: the colour 3072 x 2048 sensor of 2.4 um pixels (chip
// 0x178A in board register 0xFFFF), on the 27 MHz I/O-line board with frame
// memory: read in full with the sensor's window, or whole for the board to
// bin 2 x 2 and crop. Its two fixed start-up lists are known only by their
// ends, so it runs against the simulator only.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/boards/board27.h"
#include "models/core/sim_boards.h"
#include "models/group09/model_names.h"

namespace vantrel::group09::itcmos06290kpa {

// The fixed lists: 40 rows in pages 2 to 5, then 48 in pages 3 to 5, each
// ending with 5 ms.
inline constexpr RegRow kListA[] = {Sen(0x0211, 0x00), Unknown(37), Sen(0x05B9, 0x00), Pause(5)};
inline constexpr RegRow kListB[] = {Sen(0x030C, 0x01), Unknown(45), Sen(0x05DA, 0x06), Pause(5)};
// Held from here to the run's first row: the readout settings and black level 0.
inline constexpr RegRow kSettings[] = {Sen(0x0207, 1),    Sen(0x0204, 0x00), Sen(0x0259, 0x02), Sen(0x0266, 0x06),
                                       Sen(0x021B, 0x1E), Sen(0x0215, 0x00), Sen(0x0216, 0x00)};
// The board's binning off or on, then the sensor's readout mode.
inline constexpr RegRow kFull8[] = {{ioboard::kBinning, 0}, Sen(0x020D, 0x00), Sen(0x0259, 0x00), Sen(0x020E, 0x00),
                                    Sen(0x020F, 0x02),      Sen(0x0210, 0x00), Sen(0x0301, 0x30)};
inline constexpr RegRow kFull12[] = {{ioboard::kBinning, 0}, Sen(0x020D, 0x02), Sen(0x0259, 0x02), Sen(0x020E, 0x00),
                                     Sen(0x020F, 0x02),      Sen(0x0210, 0x00), Sen(0x0301, 0x30)};
inline constexpr RegRow kBinned[] = {{ioboard::kBinning, 1}, Sen(0x020D, 0x05), Sen(0x0259, 0x02), Sen(0x020E, 0x23),
                                     Sen(0x020F, 0x02),      Sen(0x0210, 0x01), Sen(0x0301, 0x30)};
// The hold released, the sensor restarted (5 and 25 ms), the gate open.
inline constexpr RegRow kRun[] = {Sen(0x0207, 0), Sen(0x0200, 6), Pause(5),
                                  Sen(0x0200, 0), Pause(25),      {board27::kGate, board27::kGateOpen}};

inline constexpr Board27Desc kBoard = [] {
  Board27Desc d{};
  // Chip 0x178A polled 100 ms apart, then the version byte and the FPGA
  // version in 0xFEFF; rows to 4 and columns to 16, at full resolution at
  // least 256 x 32; the exposure held by sensor 0x0207.
  d.sensor.open = {0xFFFF, 0x178A, 100, 0, false, ioboard::kFpgaVersion, false, true};
  d.sensor.bracket = 0x07;
  d.sensor.roi = {16, 4, 1u, 0, 0, 256, 32, false};
  d.fullWidth = 3072;
  d.fullHeight = 2048;
  d.areaWidth = 3104;
  d.areaHeight = 2064;
  // Lines at full bandwidth: 230 (430 at 12 bits) on a fast link, 2400 on
  // USB 2.0; binned 205 and 580. The exposure's fixed clocks: 235 (151 at
  // 12 bits), 142 binned.
  d.full = {{230, 430}, 2400, {235, 151}};
  d.binned = {{205, 205}, 580, {142, 142}};
  d.firstLine = 212;
  d.minFrameMargin = 80;
  d.binnedMinFrame = 2200;
  d.frameMargin = 8;
  d.triggerExtra = 4528;
  d.windowExtra[0] = 34;
  d.windowExtra[1] = 16;
  d.fullCrop[0] = 3;
  d.fullCrop[1] = 19;
  d.binnedCropAdd[0] = 8;
  d.binnedCropAdd[1] = 9;
  d.shutter = 0x0234;
  d.gain = 0x021F;
  d.gainHold = 0x0270;
  d.black = 0x0215;
  d.windowColumn = 0x039C;
  d.windowRow = 0x03A0;
  d.windowWidth = 0x039E;
  d.windowHeight = 0x03A2;
  d.windowLatch[0] = 0x03A5;
  d.windowLatch[1] = 0x03A4;
  d.sensorMode = 0x0200;
  d.stop = 0x0209;
  d.bayer = 4;
  d.demosaic = 2;
  // Trigger, sequencer and the UART bits from FPGA version 0x0500 on; the
  // board's black level from version byte 56.
  d.caps = {0, devcap::kSequencer | devcap::kUart | devcap::kReload | devcap::kMixedTrigger, 0x0500, true};
  d.listA = kListA;
  d.listACount = static_cast<uint16_t>(std::size(kListA));
  d.listB = kListB;
  d.listBCount = static_cast<uint16_t>(std::size(kListB));
  d.settings = kSettings;
  d.settingsCount = static_cast<uint16_t>(std::size(kSettings));
  d.fullMode[0] = kFull8;
  d.fullMode[1] = kFull12;
  d.binnedMode = kBinned;
  d.modeCount = static_cast<uint16_t>(std::size(kBinned));
  d.run = kRun;
  d.runCount = static_cast<uint16_t>(std::size(kRun));
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {{3072, 2048, 69, 1, 1}, {1536, 1024, 69, 2, 1}};
inline constexpr ColourData kColour = {
    {516, 256, 418}, {1.358517, -0.385351, 0.026834, -0.140172, 1.183550, -0.043378, 0.108396, -0.592409, 1.484013}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS06290KPA", "itcmos06290kpa")
    .Usb3(0x1457, 0x1458, u"ITCMOS06290KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kRaw8 | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(3).PixelSize(2.4f).Mosaic(kRGGB).Curve().Colour(kColour)
    .MaxGain(5000).Exposure(17, 15000000, 2000).Factory(Board27Factory<kBoard>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{60, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS06290KPA: chip 0x178A in board register 0xFFFF, the version word 0x0500 in 0xFEFF, the
    // colour 3072 x 2048 sensor behind the bridge, bulk records to the board, crop at 0x0800 (units of
    // 4)/0x0900, 68-byte trailer, lines of 27 MHz in 0x0700 and frames in 0x0500/0x0600, I/O ticks at
    // 27 MHz; its pause holds the frames; the exposure the board's shutter words 0xEC31/0xEC30 count
    // back from the frame's end.
    SonyBoardProfile(0x1457, 0x1458).Chip(simchip::kBoard, 0xFFFF, 0x178A).VersionWord(0xFEFF, 0x0500)
        .Sensor(3072, 2048, false, 12).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 27000, 0xEE00).Gate(0).Timing(27000, 0x0700, 0x0500, 0x0600)
        .PauseHoldsFrames().BoardShutter(board27::kShutterHighWord, board27::kShutterLowWord, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group09::itcmos06290kpa
