// EXCCD01400KMA (exccd01400kma): the 1360 x 1024 progressive CCD on USB 2.0,
// its front end holding the whole timing and written in the setup-field
// form; monochrome, 6.45 um pixels. Its start-up program is known only in
// part, so it runs against the simulator.
#pragma once

#include "models/group20/ccd_frame_split.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::exccd01400kma {

inline constexpr CcdSensor kSensor = Ccd1360Split(CcdAfeForm::kStandard);

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD01400KMA", "exccd01400kma")
    .Usb(0x8142)
    .Flags(f::kVariant1 | f::kMono | f::kRaw8).Speed(1, 1).Resolutions(kRes1360x1024At15).PixelSize(6.45f).Mosaic(kMono)
    .MaxGain(500).Exposure(126, 240000000, 12000).Factory(CcdFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{70, kEntry}};

}  // namespace vantrel::group20::exccd01400kma
