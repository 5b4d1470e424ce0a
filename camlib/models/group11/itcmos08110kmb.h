// ITCMOS08110KMB: the monochrome 2848 x 2848 sensor of 2.74 um pixels, read in
// full and binned or skipped by 2, on the later I/O-line board with frame
// memory: ITCMOS08110KMA's camera on bulk records. Table B of its start-up is
// known only by its ends: the camera runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/board74.h"
#include "models/common/sensor_2848_desc.h"
#include "models/core/sim_boards.h"
#include "models/group11/model_names.h"

namespace vantrel::group11::itcmos08110kmb {

inline constexpr Sensor2848Desc kSensor = {sensor2848::Board(true), true};

inline constexpr ResolutionRow kResolutions[] = {{2848, 2848, 45, 1, 1}, {1408, 1408, 180, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS08110KMB", "itcmos08110kmb")
    .Usb3(0x149D, 0x149E, u"ITCMOS08110KMB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kBinSkip | f::kUsb3 | f::kTemperature | f::kRaw12 |
           f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny |
           f::kPreciseFrameRate | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(2).IoLines(4).PixelSize(2.74f).Mosaic(kMono).Skipping().MaxGain(5000)
    .Exposure(30, 15000000, 2000).Factory(Sensor2848Factory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{80, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS08110KMB: the same sensor and chip on the later board, the version word 0x0204 in 0xFE00, bulk
    // records to the board.
    SonyBoardProfile(0x149D, 0x149E).Chip(simchip::kBoard, 0xFF00, 0x487A).Versions(0, 0x0204)
        .Sensor(2848, 2848, true, 12).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).SensorTiming(74250, 0x02D8, 2, 0x02D4, 3).Ticks(120000)
        .SensorShutter(vantrel::board74::sensor::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group11::itcmos08110kmb
