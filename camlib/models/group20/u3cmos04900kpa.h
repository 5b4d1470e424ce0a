// U3CMOS04900KPA (u3cmos04900kpa): the 2560 x 1922 CMOS sensor, binned or
// skipped at 2:1 and 4:1; colour, 2.2 um pixels. Its sensor of small
// register numbers reads a fixed window, takes four colour gains and a
// clock program by speed; the exposure's lines reach past 16 bits. The
// camera is the generic camera with the sensor of
// common/u3cmos04900kpa_camera.cpp.
#pragma once

#include <memory>
#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/common/cmos_curve_tables.h"
#include "models/common/u3cmos04900kpa_camera.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::u3cmos04900kpa {

using namespace u3cmos04900kpa_camera;

inline constexpr ResolutionRow kResolutions[] = {{2560, 1922, 15, 1, 1}, {1280, 960, 30, 2, 1}, {640, 480, 102, 4, 1}};

// The default tone table, known only in part: kept, not installed.
inline constexpr cmoscurves::PartialCurve kDefaultLut = cmoscurves::kCurve4900kpa;

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS04900KPA", "u3cmos04900kpa")
    .Usb3(0xC510, 0xD510, u"U3CMOS04900KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kBinSkip | f::kUsb3 | f::kDdrAny | f::kRaw8).Speed(6, 6).Resolutions(kResolutions)
    .Stills(3).PixelSize(2.2f).DefaultResolution(1).Mosaic(kRGGB).Curve().Skipping().Colour(kColour04900kpa)
    .MaxGain(300).Exposure(50, 2000000, 70000).Factory(NewU3cmos04900kpa);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{350, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS04900KPA: the colour 2560 x 1922 sensor (u3cmos04900kpa_camera.h).
    SimProfileOf(0xC510, 0xD510),
};
// clang-format on

}  // namespace vantrel::group20::u3cmos04900kpa
