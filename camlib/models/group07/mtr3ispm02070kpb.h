// MTR3ISPM02070KPB's catalogue entry; its description is
// common/mtr3ispm02070kpb_desc.h.
#pragma once

#include "device/sim_profile.h"
#include "models/common/mtr3ispm02070kpb_desc.h"
#include "models/core/sim_boards.h"
#include "models/group07/model_names.h"

namespace vantrel::group07::mtr3ispm02070kpb {

using namespace mtr3ispm02070kpb_desc;

inline constexpr ResolutionRow kResolutions[] = {{kWidth, kHeight, 125, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3ISPM02070KPB", "mtr3ispm02070kpb")
    .Usb3(0x11C0, 0x11C1, u"MTR3ISPM02070KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw10 | f::kIsp | f::kDdrAny |
           f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).PixelSize(3.75f).Mosaic(kGBRG).Curve()
    .Colour({{459, 256, 471}, {1.520931, -0.335167, -0.185764, -0.36887, 1.80379, -0.43492, 0.132781, -0.675226,
             1.542445}})
    .MaxGain(5000).Exposure(30, 15000000, 5000)
    .Factory(SonyFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{50, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3ISPM02070KPB: chip 0x250A in board register 0xFFFF, FPGA version word 0x0300 in 0xFEFF (60
    // bytes after each frame from 0x0202 to 0x0FFF, else 52), the colour sensor behind the bridge, crop
    // at 0xA200 (units of 8)/0xA400, lines of 37.092 MHz.
    SonyBoardProfile(0x11C0, 0x11C1).Chip(simchip::kBoard, 0xFFFF, 0x250A).VersionWord(0xFEFF, 0x0300)
        .Sensor(1920, 1080, false, 10).TrailerByVersion(0x0202, 0x0FFF, 60, 52).Crop(0xA200, 0xA400, 8)
        .Timing(37092, 0x8000, 0x4000, 0x5000).SensorShutter(SonySimShutter(kSensor)),
};
// clang-format on

}  // namespace vantrel::group07::mtr3ispm02070kpb
