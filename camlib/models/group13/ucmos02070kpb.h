// UCMOS02070KPB: the colour 1920 x 1080 sensor of 2.9 um pixels behind the
// bridge chip, in three cropped modes. Its camera object is not built yet: its
// row is listed and refuses the open.
#pragma once

#include "models/group13/model_names.h"

namespace vantrel::group13::ucmos02070kpb {

inline constexpr ResolutionRow kResolutions[] = {{1920, 1080, 15, 1, 1}, {1280, 960, 15, 1, 1}, {1280, 720, 15, 1, 1}};
inline constexpr ColourData kColour = {
    {416, 256, 419}, {2.042382, -0.850222, -0.192161, -0.460444, 2.085403, -0.624959, -0.055905, -1.084011, 2.13991}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS02070KPB", "ucmos02070kpb")
    .Usb(0x151B)
    .Flags(f::kVariant0 | f::kDdrAny | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Stills(3).PixelSize(2.9f).Mosaic(kBGGR).Curve().Colour(kColour)
    .MaxGain(800).Exposure(200, 1900000, 70000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group13::ucmos02070kpb
