// U3CMOS03150KPG (u3cmos03150kpg): the 2048 x 1534 CMOS sensor, full or
// 2:1, on USB 3.0 and, as its twin, on USB 2.0; colour, 2.2 um pixels. Its
// camera is U3CMOS03150KPE's, whose rows of both links it shares: see
// u3cmos03150kpg.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::u3cmos03150kpg {

ICam* NewU3cmos03150kpg(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{2048, 1534, 28, 1, 1}, {1024, 770, 60, 2, 1}};
inline constexpr ColourData kColour = {
    {372, 256, 379}, {1.343064, -0.187384, -0.15568, -0.412542, 1.377785, 0.034757, -0.140301, -0.412295, 1.552596}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS03150KPG", "u3cmos03150kpg")
    .Usb3(0x3310, 0x4310, u"U3CMOS03150KPG(USB2.0)")
    .Flags(f::kVariant0 | f::kUsb3 | f::kDdrAny | f::kRaw8).Speed(2, 2).Resolutions(kResolutions).Stills(2)
    .PixelSize(2.2f).Mosaic(kGBRG).Curve().Colour(kColour).MaxGain(300).Exposure(100, 2000000, 94000)
    .Factory(NewU3cmos03150kpg);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{70, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // Group 21. U3CMOS03150KPG: U3CMOS03150KPE's board and sensor under its own ids.
    SimProfile(0x3310, 0x4310).Endpoint(1).Sensor(2048, 1534, false, 8).Trailer(1)
        .Modes(0x30A2, {{0, 0}, {2048, 1534}, {0, 0}, {1024, 770}}),
};
// clang-format on

}  // namespace vantrel::group21::u3cmos03150kpg
