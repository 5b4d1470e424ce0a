// U3CMOS16160KPA (u3cmos16160kpa): the 4632 x 3488 CMOS sensor with 12-bit
// samples and signal processing in the camera; colour, 1.335 um pixels. Its
// camera object is not built yet: its rows refuse the open.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group19/model_names.h"

namespace vantrel::group19::u3cmos16160kpa {

ICam* NewU3cmos16160kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {
    {4632, 3488, 15, 1, 1}, {2320, 1740, 15, 2, 1}, {1536, 1160, 15, 3, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS16160KPA", "u3cmos16160kpa")
    .Usb3(0x113C, 0x113D, u"U3CMOS16160KPA(USB2.0)")
    .Flags(kUsb3Row | f::kRaw12 | f::kIsp).Speed(2, 2).Resolutions(kResolutions).Stills(3).PixelSize(1.335f)
    .Mosaic(kBGGR).Curve().Colour(kNeutral).MaxGain(1400).Exposure(244, 15000000, 10000).Factory(NewU3cmos16160kpa);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{170, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS16160KPA (the 4632 x 3488 sensor, lines of 54 MHz) and U3CMOS16270KPB (lines of 59.5
    // MHz): the version word 0x0600 in 0xFEFF, whose boards count the window in quarters, 52
    // bytes after each frame.
    SonyBoardProfile(0x113C, 0x113D).Chip(simchip::kBoard, 0xFFFF, 0x1200).VersionWord(0xFEFF, 0x0600)
        .Sensor(4632, 3488, false, 12).Trailer(52).Crop(0xA200, 0xA400, 4).Timing(54000, 0x8000, 0x4000, 0x5000).SensorWordShutter(0x0064, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group19::u3cmos16160kpa
