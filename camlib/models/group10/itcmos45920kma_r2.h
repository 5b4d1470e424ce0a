// ITCMOS45920KMA, later board revision: the same sensor and readout modes on
// the board of chip 0x492A (board register 0xFF00, its version word in
// 0xFE00) whose 50 MHz clock counts the line length, the exposure and the
// I/O block, with the frame memory's slots laid out by the speed. The
// sensor's long analogue list and most mode lists are known only in part:
// the camera runs against the simulator only. Description data; the camera
// is common/sensor_492a.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_492a_desc.h"
#include "models/core/sim_boards.h"
#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos45920kma_r2 {

// The colour camera's board, its restarts checked and its window masked.
inline constexpr Sensor492aBoard kBoard = sensor492a::Checked(sensor492a::kMasterBoard);
inline constexpr Sensor492aDesc kCamera = {false, false, false, false, false, false, &kBoard};

inline constexpr ResolutionRow kResolutions[] = {{8176, 5616, 8, 1, 1},  {4080, 2808, 30, 1, 1}, {7408, 5556, 9, 1, 1},
                                                 {3696, 2778, 36, 1, 1}, {8176, 4320, 10, 1, 1}, {4096, 2160, 34, 1, 1},
                                                 {2048, 1080, 64, 2, 1}, {1360, 720, 87, 3, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS45920KMA", "itcmos45920kma_r2")
    .Usb3(0x1406, 0x1407, u"ITCMOS45920KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kLowNoise |
           f::kLensPorts)
    .Speed(2, 2).Resolutions(kResolutions).Stills(8).IoLines(4).PixelSize(4.63f).Mosaic(kMono).ConversionGain(1)
    .LowNoise().BlackLevel(1).MaxGain(5000).Exposure(100, 60000000, 10000).Factory(Sensor492aFactory<kCamera>)
    .SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{320, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS45920KMA's later board: MTR3CMOS45920KPA's with the monochrome sensor.
    SonyBoardProfile(0x1406, 0x1407).Chip(simchip::kBoard, 0xFF00, 0x492A).VersionWord(0xFE00, 0x0100)
        .Sensor(8176, 5616, true, 12).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .Timing(50000, 0x0700, 0x0500, 0x0600).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorShutter({0x302C, 2, {true, 0}, true}),
};
// clang-format on

}  // namespace vantrel::group10::itcmos45920kma_r2
