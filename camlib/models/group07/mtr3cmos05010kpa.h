// MTR3CMOS05010KPA's catalogue entry; its description is common/mtr3cmos05010kpa_desc.h.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/board74.h"
#include "models/common/mtr3cmos05010kpa_desc.h"
#include "models/core/sim_boards.h"
#include "models/group07/model_names.h"

namespace vantrel::group07::mtr3cmos05010kpa {

using namespace mtr3cmos05010kpa_desc;

// clang-format off
inline constexpr Model kEntry =
    Model(u"MTR3CMOS05010KPA", "mtr3cmos05010kpa").Usb3(0x14B0, 0x14B1, u"MTR3CMOS05010KPA(USB2.0)")
        .Flags(kFlags)
        .Speed(9, 9).Resolutions(kResolutions).Stills(2).PixelSize(2.74f).Mosaic(kRGGB).Curve()
        .Colour(kColour)
        .MaxGain(5000).Exposure(12, 15000000, 2000)
        .Factory(IoDesignFactory<mtr3cmos05010kpa_tables::kCamera>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{200, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS05010KPA: the same board and chip with a colour 2448 x 2048 sensor (1216 x 1024 in the
    // 2 x 2 mode) and the board's colour processing, switched by 0xF200.
    SonyBoardProfile(0x14B0, 0x14B1).Chip(simchip::kBoard, 0xFF00, 0x541A).Sensor(2448, 2048, false, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board7425::kClockMHz))
        .SensorShutter(vantrel::board74::sensor::kSimShutter).BoardIsp(0xF200),
};
// clang-format on

}  // namespace vantrel::group07::mtr3cmos05010kpa
