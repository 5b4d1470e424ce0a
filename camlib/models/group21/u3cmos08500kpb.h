// U3CMOS08500KPB (u3cmos08500kpb): the 3328 x 2548 CMOS sensor, on USB 3.0 and, as its twin, on USB 2.0; colour, 1.67
// um pixels. Its camera object is not built yet: its rows refuse the open.
#pragma once

#include "models/group21/model_names.h"

namespace vantrel::group21::u3cmos08500kpb {

inline constexpr ResolutionRow kResolutions[] = {{3328, 2548, 9, 1, 1}, {1664, 1272, 26, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS08500KPB", "u3cmos08500kpb")
    .Usb3(0x3850, 0x4850, u"U3CMOS08500KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kBinSkip | f::kUsb3 | f::kDdrAny | f::kRaw8).Speed(3, 3).Resolutions(kResolutions)
    .Stills(2).PixelSize(1.67f).FrameBytes(8491264).Mosaic(kGBRG).Curve().Skipping().Colour(kColour08500kpb)
    .MaxGain(300).Exposure(100, 2000000, 150000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group21::u3cmos08500kpb
