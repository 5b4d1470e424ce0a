// U3CMOS04900KPC (u3cmos04900kpc): the 2560 x 1922 CMOS sensor, full,
// 2:1 or 4:1, on USB 3.0 and, as its twin, on USB 2.0, each row also under
// a second id; colour, 2.2 um pixels. Its camera is U3CMOS04900KPA's
// (common/u3cmos04900kpa_camera.cpp): the same fixed window by resolution,
// link and bin/skip mode, line lengths, clock programs, four colour gains,
// still and frame read. A camera found under a row's second id skips the
// start's 0x0A, which that camera does too; a failed write of the start
// ends it only at the reset's raise, the clock program and 0x20.
#pragma once

#include "device/sim_profile.h"
#include "models/common/u3cmos04900kpa_camera.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::u3cmos04900kpc {

inline constexpr ResolutionRow kResolutions[] = {{2560, 1922, 15, 1, 1}, {1280, 960, 38, 2, 1}, {640, 480, 102, 4, 1}};
inline constexpr ColourData kColour = {
    {327, 256, 356}, {1.568188, -0.353323, -0.214865, -0.287717, 1.377412, -0.089695, -0.013719, -0.478024, 1.491743}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS04900KPC", "u3cmos04900kpc")
    .Usb3(0x3510, 0x4510, u"U3CMOS04900KPC(USB2.0)").ThirdIds(0x3511, 0x4511)
    .Flags(f::kVariant0 | f::kBinSkip | f::kUsb3 | f::kDdrAny | f::kRaw8).Speed(6, 6).Resolutions(kResolutions)
    .Stills(3).PixelSize(2.2f).DefaultResolution(1).Mosaic(kRGGB).Curve().Skipping().Colour(kColour).MaxGain(300)
    .Exposure(50, 2000000, 70000).Factory(u3cmos04900kpa_camera::NewU3cmos04900kpaFewerStartChecks);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{100, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS04900KPC: U3CMOS04900KPA's sensor under both ids of each row, its exposure lit as that
    // one's.
    u3cmos04900kpa_camera::SimProfileOf(0x3510, 0x4510),
    u3cmos04900kpa_camera::SimProfileOf(0x3511, 0x4511),
};
// clang-format on

}  // namespace vantrel::group21::u3cmos04900kpc
