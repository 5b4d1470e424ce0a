// MTR3CMOS16270KPA (mtr3cmos16270kpa): the 4640 x 3506 CMOS sensor with a fan,
// uncooled; colour, 3.8 um pixels. On the first fan-cooled board of the
// sensor (chip 0x1200): no trigger and no window of its own, its frames
// always run; the camera is in mtr3cmos16270kpa.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group18/model_names.h"

namespace vantrel::group18::mtr3cmos16270kpa {

ICam* NewMtr3cmos16270kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{4640, 3506, 5, 1, 1}, {2304, 1750, 15, 2, 1}, {1536, 1168, 30, 3, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS16270KPA", "mtr3cmos16270kpa")
    .Usb3(0x1158, 0x1159, u"MTR3CMOS16270KPA(USB2.0)")
    .Flags(kFanRow).Speed(2, 2).Resolutions(kResolutions).Stills(3).Fan(1).PixelSize(3.8f).Mosaic(kBGGR).Curve()
    .Colour(kNeutral).MaxGain(2000).Exposure(244, 15000000, 10000).Factory(NewMtr3cmos16270kpa);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{30, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS16270KPA: the first fan-cooled board of the 4640 x 3506 sensor, without a window.
    Fan4640FirstProfile<kEntry>().SensorWordShutter(0x0057, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group18::mtr3cmos16270kpa
