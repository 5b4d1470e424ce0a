// U3CMOS16270KPB (u3cmos16270kpb): the 4640 x 3506 CMOS sensor with a window in
// hardware, 10-bit samples and signal processing in the camera; colour, 3.8 um
// pixels. Its camera is in u3cmos16270kpb.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group19/model_names.h"

namespace vantrel::group19::u3cmos16270kpb {

ICam* NewU3cmos16270kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {
    {4640, 3506, 20, 1, 1}, {3360, 2526, 30, 1, 1}, {2304, 1750, 30, 2, 1}, {1536, 1168, 40, 3, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS16270KPB", "u3cmos16270kpb")
    .Usb3(0x113E, 0x113F, u"U3CMOS16270KPB(USB2.0)")
    .Flags(kUsb3Row | f::kRoiHardware | f::kRaw10 | f::kIsp).Speed(3, 3).Resolutions(kResolutions).Stills(4)
    .PixelSize(3.8f).Mosaic(kBGGR).Curve().Colour(kNeutral).MaxGain(2000).Exposure(244, 15000000, 10000)
    .Factory(NewU3cmos16270kpb);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{180, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS16160KPA (the 4632 x 3488 sensor, lines of 54 MHz) and U3CMOS16270KPB (lines of 59.5
    // MHz): the version word 0x0600 in 0xFEFF, whose boards count the window in quarters, 52
    // bytes after each frame.
    SonyBoardProfile(0x113E, 0x113F).Chip(simchip::kBoard, 0xFFFF, 0x1200).VersionWord(0xFEFF, 0x0600)
        .Sensor(4640, 3506, false, 10).Trailer(52).Crop(0xA200, 0xA400, 4).Timing(59500, 0x8000, 0x4000, 0x5000).SensorWordShutter(0x0057, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group19::u3cmos16270kpb
