// EXCCD01400KMD (exccd01400kmd): the cooled 1360 x 1024 CCD of the 12 fps
// sensor on USB 2.0, its front end holding the whole timing; its board
// tells at every open which form the front end takes (the mosaic is not
// asked); monochrome, 4.65 um pixels. Its start-up program is known only in
// part, so it runs against the simulator.
#pragma once

#include "models/group20/ccd_frame_split.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::exccd01400kmd {

inline constexpr CcdSensor kSensor = Ccd1360At12Split(CcdAfeForm::kAskedForm);

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD01400KMD", "exccd01400kmd")
    .Usb(0x9143)
    .Flags(f::kVariant1 | f::kMono | f::kTec | f::kRaw8).Speed(1, 1).Resolutions(kRes1360x1024At12).PixelSize(4.65f)
    .Mosaic(kMono).MaxGain(500).Exposure(127, 60000000, 110000).Factory(CcdFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{570, kEntry}};

}  // namespace vantrel::group20::exccd01400kmd
