// E3CMOS11670KPC: the colour 3840 x 3040 sensor of 1.55 um pixels behind the
// bridge chip, read in full and binned by 2 and 4. Its camera object is not
// built yet: both rows are listed and refuse the open.
#pragma once

#include "models/group13/model_names.h"

namespace vantrel::group13::e3cmos11670kpc {

inline constexpr ResolutionRow kResolutions[] = {{3840, 3040, 7, 1, 1}, {1920, 1516, 40, 2, 1}, {960, 758, 100, 4, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS11670KPC", "e3cmos11670kpc")
    .Usb3(0x1390, 0x1391, u"E3CMOS11670KPC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kDdrAny | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Stills(3).PixelSize(1.55f).Mosaic(kRGGB).Curve().Colour(kBridgeColour)
    .MaxGain(5000).Exposure(200, 2000000, 70000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group13::e3cmos11670kpc
