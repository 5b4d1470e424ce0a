// E3CMOS04090KPB: the colour 2688 x 1520 sensor of 2.9 um pixels behind the
// bridge chip, in four crops. Its camera object is not built yet: both rows are
// listed and refuse the open.
#pragma once

#include "models/group13/model_names.h"

namespace vantrel::group13::e3cmos04090kpb {

inline constexpr ResolutionRow kResolutions[] = {
    {2688, 1520, 26, 1, 1}, {2040, 1520, 35, 1, 1}, {1512, 1512, 47, 1, 1}, {1344, 760, 106, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS04090KPB", "e3cmos04090kpb")
    .Usb3(0x1499, 0x149A, u"E3CMOS04090KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kDdrAny | f::kCg | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Stills(4).PixelSize(2.9f).Mosaic(kGRBG).Curve().Colour(kColour2688)
    .MaxGain(5000).Exposure(200, 2000000, 70000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group13::e3cmos04090kpb
