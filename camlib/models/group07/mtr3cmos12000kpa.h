// MTR3CMOS12000KPA's catalogue entry; its description is common/mtr3cmos12000kpa_desc.h.
#pragma once

#include "device/sim_profile.h"
#include "models/common/mtr3cmos12000kpa_desc.h"
#include "models/core/sim_boards.h"
#include "models/group07/model_names.h"

namespace vantrel::group07::mtr3cmos12000kpa {

using namespace mtr3cmos12000kpa_desc;

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS12000KPA", "mtr3cmos12000kpa")
    .Usb3(0x4002, 0x4003, u"MTR3CMOS12000KPA(USB2.0)")
    .Flags(kFlags)
    .Speed(2, 2).Resolutions(kResolutions).Stills(2).PixelSize(1.85f).Mosaic(kGRBG).Curve()
    .Colour({{520, 256, 413}, {1.623962, -0.55733, -0.066632, -0.269737, 1.727136, -0.457399, 0.125178, -0.725899,
                               1.600721}})
    .MaxGain(5000).Exposure(244, 2000000, 94000)
    .SimulatorOnly()
    .Factory(SonyFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{160, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS12000KPA: chip 0x1200 in board register 0xFFFF, the colour 4000 x 3000 12-bit sensor
    // behind the bridge, its 2048 x 1080 mode switched by 0x2000, 4 bytes after each frame, lines of
    // 24 MHz; its gate 0x0A00 is a switch (1 open), not a count of frames.
    SonyBoardProfile(0x4002, 0x4003).Chip(simchip::kBoard, 0xFFFF, 0x1200).VersionWord(0xFEFF, 0x0300)
        .Sensor(4000, 3000, false, 12).Trailer(4).Modes(0x2000, {{4000, 3000}, {2048, 1080}, {0, 0}, {0, 0}})
        .Timing(24000, 0x8000, 0x4000, 0x5000).SensorShutter(SonySimShutter(kSensor)).Gate(0),
};
// clang-format on

}  // namespace vantrel::group07::mtr3cmos12000kpa
