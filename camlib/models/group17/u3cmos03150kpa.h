// U3CMOS03150KPA: the 2048 x 1536 sensor on the board that reaches it over
// I2C, without I/O lines; colour, 2.5 um pixels. Its camera object is not
// built yet: its rows refuse the open.
#pragma once

#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos03150kpa {

inline constexpr ResolutionRow kResolutions[] = {{2048, 1536, 25, 1, 1}, {1920, 1080, 30, 1, 1}};
inline constexpr ColourData kColour = {
    {454, 256, 450}, {1.279319, -0.320761, 0.041442, -0.277759, 1.428, -0.150241, 0.122248, -0.650094, 1.527846}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS03150KPA", "u3cmos03150kpa")
    .Usb3(0x10C7, 0x10D4, u"U3CMOS03150KPA(USB2.0)")
    .Flags(kEveryRow | f::kUsb3 | f::kRaw14 | f::kVariantAny)
    .Speed(2, 2).Resolutions(kResolutions).PixelSize(2.5f).Mosaic(kGRBG).Curve()
    .Colour(kColour).MaxGain(5000).Exposure(244, 2000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group17::u3cmos03150kpa
