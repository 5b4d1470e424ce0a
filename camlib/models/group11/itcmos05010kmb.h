// ITCMOS05010KMB: the monochrome 2448 x 2048 sensor of 2.74 um pixels (chip
// 0x541A) at 74.25 MHz on MTR3CMOS12290KMB's design: full resolution, and a
// 1216 x 1024 mode that bins 2 x 2 in the sensor or skips (skipping by
// default), the board's mode 3 in it and its offsets in the window's list;
// the frame memory counted in 16-byte units from board version 0x0500. Its
// first two programs are known only by their lengths and some rows: the
// camera runs against the simulator only. Description data; the camera is
// common/mtr3cmos12290kmb_design.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/board74.h"
#include "models/common/itcmos05010_desc.h"
#include "models/core/sim_boards.h"
#include "models/group11/model_names.h"

namespace vantrel::group11::itcmos05010kmb {

inline constexpr ResolutionRow kResolutions[] = {{2448, 2048, 63, 1, 1}, {1216, 1024, 208, 2, 1}};

inline constexpr auto kOutputs = iodesign::Outputs();

// The mode rows after the readout code: full, reduced.
inline constexpr iodesign::ModeRow kModeRows[] = {
    {0x02D0, 0xA8, 0xD4}, {0x02D1, 0x09, 0x04}, {0x02D2, 0xA8, 0xD4}, {0x02D3, 0x09, 0x04},
    {0x02E2, 0x04, 0x08}, {0x02E3, 0x1C, 0x30}, {0x02E5, 0x02, 0x04}, {0x02E6, 0x0C, 0x14},
    {0x043E, 0x33, 0x2B}, {0x0721, 0x3D, 0x21}, {0x0746, 0x0F, 0x08},
};

// Lines at 100 % by [16-bit][reduced] on USB 3 and by [reduced] on USB 2.0.
inline constexpr uint16_t kLinkLines[2][2] = {{534, 300}, {934, 438}};
inline constexpr uint16_t kSlowLines[2] = {5340, 2432};
inline constexpr IoBoard74Desc kBoard = [] {
  IoBoard74Desc b = iodesign::Board(iodesign::Sensor(), 2448, 2048, kLinkLines, kSlowLines, 120, 1190);
  b.firstMinFrame = 2168;
  b.packetWordsHigh = true;
  return b;
}();

inline constexpr IoDesignDesc kCamera = [] {
  IoDesignDesc d = itcmos05010::Shared({&kBoard,
                                        {Rows(itcmos05010::kClocks), Rows(itcmos05010::kSetUp), Rows(kOutputs.rows)},
                                        kModeRows,
                                        static_cast<uint8_t>(std::size(kModeRows))});
  d.codes = {0x03, 0x13, 0x0B};
  d.crop.binnedLeft[0] = 1;
  d.windowRows = {{47, 87, 8}, {0, 0, 7}, 0xFFF8};
  d.skippedFrame = 1184;
  d.reducedMargin = 220;
  d.reducedReadoutMode = 3;
  d.reducedOffsetsInList = true;
  d.binSkipCodeOnly = true;
  d.startUpFlushIgnored = true;
  d.unitPacketsOnlyFrom = 0x0500;
  return d;
}();

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS05010KMB", "itcmos05010kmb")
    .Usb3(0x1361, 0x1362, u"ITCMOS05010KMB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kBinSkip | f::kUsb3 | f::kTemperature | f::kRaw12 |
           f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny |
           f::kPreciseFrameRate | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(2).IoLines(4).PixelSize(2.74f).Mosaic(kMono).Skipping().MaxGain(5000)
    .Exposure(12, 15000000, 2000).Factory(IoDesignFactory<kCamera>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{40, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS05010KMB and ITCMOS05010KPB: the same board, chip and 2448 x 2048 sensors, monochrome (1216 x
    // 1024 binned or skipped) and colour with the board's colour processing; the version word in 0xFE00,
    // a board before the one that counts the frame memory in 16-byte units (0x0500); the thermometer's
    // count in 0x1294.
    SonyBoardProfile(0x1361, 0x1362).Chip(simchip::kBoard, 0xFF00, 0x541A).VersionWord(0xFE00, 0x0300)
        .Sensor(2448, 2048, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board7425::kClockMHz))
        .SensorShutter(vantrel::board74::sensor::kSimShutter).SensorCount(0x1294),
};
// clang-format on

}  // namespace vantrel::group11::itcmos05010kmb
