// U3CMOS09850KPB (u3cmos09850kpb): the 3584 x 2746 CMOS sensor, on USB 3.0 and, as its twin, on USB 2.0; colour, 1.67
// um pixels. Its camera object is not built yet: its rows refuse the open.
#pragma once

#include "models/group21/model_names.h"

namespace vantrel::group21::u3cmos09850kpb {

inline constexpr ResolutionRow kResolutions[] = {{3584, 2746, 8, 1, 1}, {1792, 1372, 26, 2, 1}, {896, 680, 70, 4, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS09850KPB", "u3cmos09850kpb")
    .Usb3(0x3010, 0x4010, u"U3CMOS09850KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kBinSkip | f::kUsb3 | f::kDdrAny | f::kRaw8).Speed(3, 3).Resolutions(kResolutions)
    .Stills(3).PixelSize(1.67f).Mosaic(kGBRG).Curve().Skipping().Colour(kColour08500kpb).MaxGain(300)
    .Exposure(100, 2000000, 150000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group21::u3cmos09850kpb
