// MTR3CMOS12290KPA's catalogue entry; its description is
// common/mtr3cmos12290kpa_desc.h.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/board74.h"
#include "models/common/mtr3cmos12290kpa_desc.h"
#include "models/core/sim_boards.h"
#include "models/group08/model_names.h"

namespace vantrel::group08::mtr3cmos12290kpa {

namespace f = modelflag;
using mtr3cmos12290kpa_desc::kCamera;

// clang-format off
inline constexpr Model kEntry =
    Model(u"MTR3CMOS12290KPA", "mtr3cmos12290kpa").Usb3(0x14B4, 0x14B5, u"MTR3CMOS12290KPA(USB2.0)")
        .Flags(mtr3cmos05010kpa_desc::kFlags)
        .Speed(9, 9).Resolutions(mtr3cmos12290kmb_desc::kResolutions).Stills(3).PixelSize(2.74f)
        .Mosaic(kRGGB).Curve()
        .Colour(mtr3cmos05010kpa_desc::kColour)
        .MaxGain(5000).Exposure(12, 15000000, 2000)
        .Factory(IoDesignFactory<kCamera>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{60, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS12290KPA: the same board and chip with a colour 4096 x 3000 sensor (2048 x 1500 and
    // 1024 x 750, the latter's crop of twice the output halved by the board in mode 3 of 0x0400) and
    // the board's colour processing, switched by 0xF200.
    SonyBoardProfile(0x14B4, 0x14B5).Chip(simchip::kBoard, 0xFF00, 0x541A).Sensor(4096, 3000, false, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BinsByMode(0x0400, kHalvedAtMode3).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).SensorTiming(Board74Lines(vantrel::board7425::kClockMHz))
        .SensorShutter(vantrel::board74::sensor::kSimShutter)
        .BoardIsp(0xF200),
};
// clang-format on

}  // namespace vantrel::group08::mtr3cmos12290kpa
