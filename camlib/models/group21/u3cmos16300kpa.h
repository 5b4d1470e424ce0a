// U3CMOS16300KPA (u3cmos16300kpa): the 4648 x 3506 Sony CMOS sensor, on USB 3.0 and, as its twin, on USB 2.0;
// colour, 3.8 um pixels, 10-bit samples. Its camera is the 4648 x 3506 sensor's (common/sony_4648_camera.h)
// with the board's version query: see u3cmos16300kpa.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::u3cmos16300kpa {

ICam* NewU3cmos16300kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{4648, 3506, 6, 1, 1}, {2304, 1750, 15, 2, 1}, {1536, 1168, 30, 3, 1}};
inline constexpr ColourData kColour = {
    {454, 256, 390}, {1.617108, -0.351213, -0.265895, -0.265127, 1.827275, -0.562148, 0.049028, -0.681882, 1.632853}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS16300KPA", "u3cmos16300kpa")
    .Usb3(0x107C, 0x107E, u"U3CMOS16300KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kUsb3 | f::kRaw10 | f::kDdrAny | f::kRaw8).Speed(2, 2).Resolutions(kResolutions).Stills(3)
    .PixelSize(3.8f).Mosaic(kBGGR).Curve().Colour(kColour).MaxGain(2000).Exposure(244, 15000000, 10000)
    .Factory(NewU3cmos16300kpa);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{180, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS16300KPA: U3CMOS16270KMA's board and sensor in colour, its version word in 0xFEFF.
    SonyBoardProfile(0x107C, 0x107E).Chip(simchip::kBoard, 0xFFFF, 0x1200).VersionWord(0xFEFF, 0x0600)
        .Sensor(4648, 3506, false, 10).ModesOfRow(0x2000, kEntry.Row(false))
        .Trailer(4).Timing(59659, 0x8000, 0x4000, 0x5000).SensorWordShutter(0x0057, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group21::u3cmos16300kpa
