// U3CMOS02300KPA: the 1920 x 1200 sensor whose board times the frames;
// colour, 5.86 um pixels. Its camera object is not built yet: its rows refuse
// the open.
#pragma once

#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos02300kpa {

inline constexpr ResolutionRow kResolutions[] = {{1920, 1200, 30, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS02300KPA", "u3cmos02300kpa")
    .Usb3(0x12A5, 0x12A6, u"U3CMOS02300KPA(USB2.0)")
    .Flags(kIoRow | f::kUsb3 | f::kRaw12 | f::kIsp | f::kDdr | f::kVariantAny | f::kPreciseFrameRate | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(5.86f).Mosaic(kRGGB).Curve()
    .Colour(kColour02300kpa).MaxGain(4800).Exposure(42, 15000000, 2000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group17::u3cmos02300kpa
