// MTR3CMOS12290KMB's catalogue entry; its description is common/mtr3cmos12290kmb_desc.h.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/board74.h"
#include "models/common/mtr3cmos12290kmb_desc.h"
#include "models/core/sim_boards.h"
#include "models/group07/model_names.h"

namespace vantrel::group07::mtr3cmos12290kmb {

using namespace mtr3cmos12290kmb_desc;

// clang-format off
inline constexpr Model kEntry =
    Model(u"MTR3CMOS12290KMB", "mtr3cmos12290kmb").Usb3(0x14B6, 0x14B7, u"MTR3CMOS12290KMB(USB2.0)")
        .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kBinSkip | f::kUsb3 | f::kTemperature | f::kRaw12 |
               f::kTriggerSoftware | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
               f::kLensPorts)
        .Speed(9, 9).Resolutions(kResolutions).Stills(3).PixelSize(2.74f).Skipping()
        .Mosaic(kMono).MaxGain(5000).Exposure(12, 15000000, 2000)
        .Factory(IoDesignFactory<kCamera>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{20, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS12290KMB: the same board and chip with a 4096 x 3000 sensor (2048 x 1500 and 1024 x 750
    // binned or skipped).
    SonyBoardProfile(0x14B6, 0x14B7).Chip(simchip::kBoard, 0xFF00, 0x541A).Sensor(4096, 3000, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board7425::kClockMHz)).SensorShutter(vantrel::board74::sensor::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group07::mtr3cmos12290kmb
