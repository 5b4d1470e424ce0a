// MTR3CMOS20220KPA's catalogue entry; its description is common/mtr3cmos20220kpa_desc.h.
#pragma once

#include "device/sim_profile.h"
#include "models/common/mtr3cmos20220kpa_desc.h"
#include "models/core/sim_boards.h"
#include "models/group07/model_names.h"

namespace vantrel::group07::mtr3cmos20220kpa {

using namespace mtr3cmos20220kpa_desc;

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS20220KPA", "mtr3cmos20220kpa")
    .Usb3(0x1233, 0x1234, u"MTR3CMOS20220KPA(USB2.0)")
    .Flags(kFlags)
    .Speed(2, 2).Resolutions(kResolutions).Stills(3).PixelSize(1.2f).Mosaic(kGRBG).Curve()
    .Colour({{460, 256, 398}, {1.926617, -0.440986, -0.485631, -0.37096, 2.223381, -0.852421, -0.032924, -0.576148,
                               1.609072}})
    .MaxGain(1500).Exposure(100, 15000000, 50000)
    .Factory(SonyFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{30, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS20220KPA: chip 0x1252 (or 0x1200) in board register 0xFFFF, FPGA version word 0x0500 in
    // 0xFEFF (60 bytes after each frame from 0x0500 to 0x0FFF, else 4), the colour 5200 x 3888 sensor
    // behind the bridge, crop at 0xA200 (units of 4 on those boards)/0xA400, lines of 72 MHz; its gate
    // 0x0A00 is a switch (1 open), not a count of frames.
    SonyBoardProfile(0x1233, 0x1234).Chip(simchip::kBoard, 0xFFFF, 0x1252).VersionWord(0xFEFF, 0x0500)
        .Sensor(5200, 3888, false, 12).TrailerByVersion(0x0500, 0x0FFF, 60, 4).Crop(0xA200, 0xA400, 4)
        .Timing(72000, 0x8000, 0x4000, 0x5000).SensorShutter(SonySimShutter(kSensor)).Gate(0),
};
// clang-format on

}  // namespace vantrel::group07::mtr3cmos20220kpa
