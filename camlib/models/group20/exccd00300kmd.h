// EXCCD00300KMD (exccd00300kmd): the 640 x 480 progressive CCD on USB 2.0,
// its front end written in the setup-field form and holding the whole
// timing; monochrome, 5.6 um pixels. Its start-up program is known only in
// part, so it runs against the simulator.
#pragma once

#include "models/group20/ccd_frame_split.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::exccd00300kmd {

inline constexpr CcdSensor kSensor = Ccd640Split();

inline constexpr ResolutionRow kResolutions[] = {{640, 480, 90, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD00300KMD", "exccd00300kmd")
    .Usb(0x8031)
    .Flags(f::kVariant1 | f::kMono | f::kRaw8).Speed(1, 1).Resolutions(kResolutions).PixelSize(5.6f).Mosaic(kMono)
    .MaxGain(500).Exposure(56, 60000000, 13000).Factory(CcdFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{20, kEntry}};

}  // namespace vantrel::group20::exccd00300kmd
