// U3CMOS16160KPB (u3cmos16160kpb): the 4632 x 3488 Sony CMOS sensor, on USB 3.0 and, as its twin, on USB 2.0;
// colour, 1.335 um pixels, 12-bit samples. Its camera is in u3cmos16160kpb.cpp: the sensor behind the board's
// bridge, the board timing its lines and frames, two board generations told apart by the version word.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::u3cmos16160kpb {

ICam* NewU3cmos16160kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{4632, 3488, 6, 1, 1}, {2320, 1740, 15, 2, 1}, {1536, 1160, 26, 3, 1}};
inline constexpr ColourData kColour = {
    {552, 256, 446}, {1.707849, -0.624353, -0.083496, -0.263264, 1.775968, -0.512704, 0.113383, -0.844923, 1.73154}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS16160KPB", "u3cmos16160kpb")
    .Usb3(0x3016, 0x4016, u"U3CMOS16160KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kUsb3 | f::kRaw12 | f::kDdrAny | f::kRaw8).Speed(2, 2).Resolutions(kResolutions).Stills(3)
    .PixelSize(1.335f).Mosaic(kBGGR).Curve().Colour(kColour).MaxGain(1400).Exposure(244, 2000000, 94000)
    .Factory(NewU3cmos16160kpb);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{170, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS16160KPB: U3CMOS16160KPA's sensor and later board (version word 0x0600, the window in
    // quarters, 52 bytes after each frame, lines of 54 MHz) under its own ids.
    SonyBoardProfile(0x3016, 0x4016).Chip(simchip::kBoard, 0xFFFF, 0x1200).VersionWord(0xFEFF, 0x0600)
        .Sensor(4632, 3488, false, 12).Trailer(52).Crop(0xA200, 0xA400, 4).Timing(54000, 0x8000, 0x4000, 0x5000).SensorWordShutter(0x0064, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group21::u3cmos16160kpb
