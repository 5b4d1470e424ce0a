// MTR3CMOS20210KMB's catalogue entry; its description is common/mtr3cmos20210kmb_desc.h.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/board74.h"
#include "models/common/mtr3cmos20210kmb_desc.h"
#include "models/core/sim_boards.h"
#include "models/group07/model_names.h"

namespace vantrel::group07::mtr3cmos20210kmb {

using namespace mtr3cmos20210kmb_desc;

// clang-format off
inline constexpr Model kEntry =
    Model(u"MTR3CMOS20210KMB", "mtr3cmos20210kmb").Usb3(0x14BA, 0x14BB, u"MTR3CMOS20210KMB(USB2.0)")
        .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kBinSkip | f::kUsb3 | f::kTemperature | f::kRaw12 |
               f::kTriggerSoftware | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
               f::kLensPorts)
        .Speed(9, 9).Resolutions(kResolutions).Stills(3).PixelSize(2.74f).Skipping()
        .Mosaic(kMono).MaxGain(5000).Exposure(30, 15000000, 2000)
        .Factory(IoDesignFactory<mtr3cmos20210kmb_tables::kCamera>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{190, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS20210KMB: the same board and chip with a 4496 x 4496 sensor (2240 x 2240 and 1120 x 1120
    // binned or skipped).
    SonyBoardProfile(0x14BA, 0x14BB).Chip(simchip::kBoard, 0xFF00, 0x541A).Sensor(4496, 4496, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board7425::kClockMHz)).SensorShutter(vantrel::board74::sensor::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group07::mtr3cmos20210kmb
