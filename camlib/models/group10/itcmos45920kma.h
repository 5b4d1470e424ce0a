// ITCMOS45920KMA: the monochrome 8176 x 5616 sensor of 4.63 um pixels, read
// in full, windows of 4080 x 2808, 7408 x 5556, 3696 x 2778, 8176 x 4320,
// 4096 x 2160 or 2 x 2 and 3 x 3 binned, on the I/O-line board of chip
// 0x294A (board register 0xFFFF, its version word in 0xFEFF) whose 48 MHz
// clock counts the line length, the exposure and the I/O block, with the
// row's packets at 0x5A00. The sensor's long analogue list and most mode
// lists are known only in part: the camera runs against the simulator
// only. Description data; the camera is common/sensor_492a.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_492a_desc.h"
#include "models/core/sim_boards.h"
#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos45920kma {

inline constexpr Sensor492aBoard kBoard = {
    48.0,
    {0xFFFF, 0x294A, 100, 0, true, ioboard::kFpgaVersion, false, true},
    0x2000,
    ioboard::kGate,
    0xEC30,
    {ioboard::kCropWidth, ioboard::kCropHeight, ioboard::kCropLeft, ioboard::kCropTop},
    13,
    {ioboard::kFrameLengthHigh, ioboard::kFrameLengthLow},
    {ioboard::kExposureHigh, ioboard::kExposureLow},
    {0xEC2A, 0xEC2B},
    {0xEC24, 0xEC29, 0xEC25},
    true,
    ioboard::kLineLength,
    0x1E00,
    true,
    {0xEC41, 0xEC42, 0xEC43, 0xEC45, 0xEC44, 0xEC38, 0xEC39},
    0xEC53,
    true,
    true,
    {{1048, 2096}, {1130, 2260}, {1048, 1096}, {1060, 2120}, {1048, 1096}, {1172, 2344}, {642, 642}, {460, 460}},
    true,
    true};
inline constexpr Sensor492aDesc kCamera = {false, false, false, false, false, false, &kBoard};

inline constexpr ResolutionRow kResolutions[] = {{8176, 5616, 8, 1, 1},  {4080, 2808, 30, 1, 1}, {7408, 5556, 9, 1, 1},
                                                 {3696, 2778, 36, 1, 1}, {8176, 4320, 10, 1, 1}, {4096, 2160, 34, 1, 1},
                                                 {2048, 1080, 62, 2, 1}, {1360, 720, 86, 3, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS45920KMA", "itcmos45920kma")
    .Usb3(0x13CE, 0x13CF, u"ITCMOS45920KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kLowNoise |
           f::kLensPorts)
    .Speed(2, 2).Resolutions(kResolutions).Stills(8).IoLines(4).PixelSize(4.63f).Mosaic(kMono).ConversionGain(1)
    .LowNoise().BlackLevel(1).MaxGain(5000).Exposure(100, 60000000, 10000).Factory(Sensor492aFactory<kCamera>)
    .SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{310, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS45920KMA: chip 0x294A in board register 0xFFFF, the monochrome 8176 x 5616 sensor over
    // pair lists (request 0xDB), the crop at 0xA200 (units of 4)/0xA400, 68-byte trailer; lines
    // (0x8000, frame length 0x4000/0x5000) and I/O ticks at 48 MHz.
    SonyBoardProfile(0x13CE, 0x13CF).Chip(simchip::kBoard, 0xFFFF, 0x294A).VersionWord(0xFEFF, 0x0100)
        .Sensor(8176, 5616, true, 12).Trailer(68).Crop(0xA200, 0xA400, 4).BulkTarget(0x02BA)
        .Timing(48000, 0x8000, 0x4000, 0x5000).IoUnit(0xEC00, kStrobeOutput, 48000, 0xEE00).Gate(0)
        .SensorShutter({0x302C, 2, {true, 0}, true}),
};
// clang-format on

}  // namespace vantrel::group10::itcmos45920kma
