// E3CMOS19850KMC: the monochrome 5440 x 3648 sensor of 2.4 um pixels with a
// fan and frame memory, read in 5440 x 3648, 4096 x 2160 and binned by 2 and
// 3, on the camera's fourth board: the board takes its writes as hardware
// records, gates its stream in 0x0100, times lines (0x0700) and frames
// (0x0500/0x0600), sizes its frame memory from the window, and ends each
// frame in the 68-byte trailer. Description data and the entry; the camera
// is in e3cmos19850kmc.cpp.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/boards/e3cmos19850kmc_map.h"
#include "models/core/sim_boards.h"
#include "models/group14/device_io.h"
#include "models/group14/model_names.h"

namespace vantrel::group14::e3cmos19850kmc {

// The board's registers: boards/e3cmos19850kmc_map.h.

inline constexpr int32_t kStartLine = 2320;
inline constexpr uint16_t kStartWidth = 5440, kStartHeight = 3728;  // the window until the start writes one
inline constexpr uint32_t kLineClockMHz = 49;
inline constexpr uint32_t kFrameMargin = 62;                    // full resolution: the window's height and this
inline constexpr uint32_t kFrameBases[3] = {2240, 3713, 3744};  // resolutions 1, 2, 3 and beyond

// Line lengths by speed 0..2, link (USB 2.0, USB 3.0), resolution 0..3 and
// depth (8 bits, high); other speeds 2160. Resolution 0's are widened with
// the window.
inline constexpr uint16_t kLines[3][2][4][2] = {
    {{{21600, 43200}, {15600, 31500}, {7500, 12600}, {6000, 6000}},
     {{2160, 4320}, {1560, 3150}, {750, 1260}, {600, 600}}},
    {{{14400, 28800}, {10400, 21000}, {5000, 8400}, {4000, 4000}},
     {{1440, 2880}, {1040, 2100}, {500, 840}, {400, 400}}},
    {{{7000, 15000}, {4800, 10500}, {3000, 4800}, {2000, 2000}}, {{700, 1500}, {480, 1050}, {300, 480}, {200, 200}}}};
inline constexpr uint16_t kOtherSpeedLine = 2160;
// The narrowest full-resolution line on each link (USB 2.0, USB 3.0).
inline constexpr uint32_t kLeastFullLine[2] = {7200, 720};

// The board's readout mode by resolution 1..3 (resolution 0: 3 at 8 bits,
// 0 at high depth), and the sensor's full readout at 8 bits.
inline constexpr uint16_t kBoardModes[3] = {3, 1, 2};
inline constexpr uint16_t kFullMode8 = 3, kFullModeWide = 0;
inline constexpr uint8_t kFullReadout8[5] = {0x00, 0x00, 0x01, 0x20, 0x50};
// The crop's left and top bias by resolution (the full resolution's top at
// 8 bits is 41 whatever the window: the sensor's rows place it).
inline constexpr uint16_t kCropBias[4][2] = {{92, 41}, {100, 17}, {48, 15}, {32, 15}};

inline constexpr DeviceIo kIo = DeviceIoFor(0x1497);

inline constexpr ResolutionRow kResolutions[] = {
    {5440, 3648, 18, 1, 1}, {4096, 2160, 40, 1, 1}, {2736, 1824, 48, 2, 1}, {1824, 1216, 60, 3, 1}};

ICam* NewE3cmos19850kmc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS19850KMC", "e3cmos19850kmc")
    .Usb3(kIo.pid[0], kIo.pid[1], u"E3CMOS19850KMC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kSt4 | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTriggerSoftware | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Fan(1).PixelSize(2.4f).Mosaic(kMono).BlackLevel(1)
    .MaxGain(5000).Exposure(264, 1000000000, 10000).Factory(NewE3cmos19850kmc);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{170, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS19850KMC, its fourth board: chip 0x183A in board register 0xFF00, the version word in
    // 0xFE00, hardware records to the board, the stream gated at 0x0100, the crop at 0x0800 (units of
    // 4)/0x0900, the 68-byte trailer, lines of 49 MHz clocks (0x0700, frame length 0x0500/0x0600).
    SonyBoardProfile(0x1497, 0x1498).Chip(simchip::kBoard, 0xFF00, 0x183A).Versions(1, 0x0100).Sensor(5440, 3648, true, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).Modes(0, kNoModes).BulkTarget(0x02BA)
        .Timing(49000, 0x0700, 0x0500, 0x0600).Gate(0x0100).SensorShutter(0x000B, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group14::e3cmos19850kmc
