// EXCCD01400KPE (exccd01400kpe): the 1360 x 1024 cooled CCD sensor on USB 2.0;
// colour, 4.65 um pixels. Its camera object is not built yet: its row refuses
// the open.
#pragma once

#include "models/group20/model_names.h"

namespace vantrel::group20::exccd01400kpe {

inline constexpr ColourData kColour = {
    {337, 221, 311}, {1.61359, -0.576641, -0.0369465, -0.246383, 1.64853, -0.402151, 0.0333748, -0.752198, 1.71882}};

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD01400KPE", "exccd01400kpe")
    .Usb(0x9146)
    .Flags(f::kVariant1 | f::kTec | f::kRaw8).Speed(1, 1).Resolutions(kRes1360x1024At12).PixelSize(4.65f).Mosaic(kRGGB)
    .Curve().Colour(kColour).MaxGain(500).Exposure(127, 240000000, 110000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group20::exccd01400kpe
