// MTR3ISPM08850KPA's catalogue entry; its description is common/mtr3ispm08850kpa_desc.h.
#pragma once

#include "device/sim_profile.h"
#include "models/common/mtr3ispm08850kpa_desc.h"
#include "models/core/sim_boards.h"
#include "models/group07/model_names.h"

namespace vantrel::group07::mtr3ispm08850kpa {

using namespace mtr3ispm08850kpa_desc;

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3ISPM08850KPA", "mtr3ispm08850kpa")
    .Usb3(0x116A, 0x116B, u"MTR3ISPM08850KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kBlackLevel |
           f::kDdrAny | f::kRaw8 | f::kVariantAny)
    .Speed(2, 2).Resolutions(kResolutions).Stills(2).PixelSize(3.45f).Mosaic(kRGGB).Curve()
    .Colour({{454, 256, 502}, {1.311367, -0.238358, -0.073009, -0.215008, 1.23695, -0.021942, 0.107952, -0.574389,
             1.466437}})
    .MaxGain(5000).Exposure(20, 15000000, 10000)
    .Factory(SonyFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{310, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3ISPM08850KPA: chip 0x250A in board register 0xFFFF, FPGA version word 0x0500 in 0xFEFF (60
    // bytes after each frame from 0x0202 to 0x0FFF, else 52), the colour sensor behind the bridge, crop
    // at 0xA200 (units of 4 from 0x0500 to 0x0FFF, else 8)/0xA400, lines of 49.4 MHz.
    SonyBoardProfile(0x116A, 0x116B).Chip(simchip::kBoard, 0xFFFF, 0x250A).VersionWord(0xFEFF, 0x0500)
        .Sensor(4096, 2160, false, 12).TrailerByVersion(0x0202, 0x0FFF, 60, 52).Crop(0xA200, 0xA400, 4)
        .CropUnitByVersion(0x0500, 0x0FFF, 4, 8).Timing(49400, 0x8000, 0x4000, 0x5000).SensorShutter(SonySimShutter(kSensor)),
};
// clang-format on

}  // namespace vantrel::group07::mtr3ispm08850kpa
