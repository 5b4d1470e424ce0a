// E3ISPM19660KPA: the colour 5120 x 3840 sensor of 1.4 um pixels with the
// board's image processor. Its camera object is not built yet: both rows are
// listed and refuse the open.
#pragma once

#include "models/group13/model_names.h"

namespace vantrel::group13::e3ispm19660kpa {

inline constexpr ResolutionRow kResolutions[] = {{5120, 3840, 20, 1, 1}, {2560, 1920, 45, 2, 1}};
inline constexpr ColourData kColour = {
    {461, 256, 433}, {1.527978, -0.363361, -0.164617, -0.216553, 1.319565, -0.103012, 0.105034, -0.652, 1.546966}};

// clang-format off
inline constexpr Model kEntry = Model(u"E3ISPM19660KPA", "e3ispm19660kpa")
    .Usb3(0x1501, 0x1502, u"E3ISPM19660KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kRaw10 | f::kIsp | f::kBlackLevel | f::kDdrAny | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Stills(2).PixelSize(1.4f).Mosaic(kRGGB).Curve().Colour(kColour)
    .MaxGain(5000).Exposure(13, 3480000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group13::e3ispm19660kpa
