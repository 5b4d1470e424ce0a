// UCMOS01200KPB (ucmos01200kpb): the 1280 x 960 CMOS sensor on USB 2.0;
// colour, 3.75 um pixels. The sensor's 16-bit registers are written one by
// one with the family's sensor request; it times its own lines and frames
// and sets its own output size, the board only carries the frames. Its
// start-up table is known only in part, so the camera runs against the
// simulator alone; the camera is in ucmos01200kpb.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/common/colour_1280x960.h"
#include "models/core/sim_boards.h"
#include "models/group18/model_names.h"

namespace vantrel::group18::ucmos01200kpb {

ICam* NewUcmos01200kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{1280, 960, 20, 1, 1}, {1280, 720, 20, 1, 1}};
inline constexpr ColourData kColour = colour1280x960::kColour;

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS01200KPB", "ucmos01200kpb")
    .Usb(0x1207)
    .Flags(f::kVariant0 | f::kRaw8).Speed(2, 2).Resolutions(kResolutions).PixelSize(3.75f).Mosaic(kRGGB).Curve()
    .Colour(kColour).MaxGain(500).Exposure(100, 2000000, 10000).Factory(NewUcmos01200kpb).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{10, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS01200KPB: a CMOS board that carries the colour 1280 x 960 8-bit sensor's frames, the
    // output size in the sensor's 0x3208/0x320A pairs, no chip read at the open.
    CmosBoardProfile(0x1207).Sensor(1280, 960, false, 8).OutputSize(0x3208, 0x320A),
};
// clang-format on

}  // namespace vantrel::group18::ucmos01200kpb
