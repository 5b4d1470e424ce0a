// ITCMOS01760KPA: the colour 1600 x 1100 sensor of 9 um pixels on the
// I/O-line board with frame memory. Its camera object is not built yet: both
// rows are listed and refuse the open.
#pragma once

#include "models/group09/model_names.h"

namespace vantrel::group09::itcmos01760kpa {

inline constexpr ResolutionRow kResolutions[] = {{1600, 1100, 98, 1, 1}};
inline constexpr ColourData kColour = {
    {465, 256, 498}, {1.636978, -0.326912, -0.310066, -0.427237, 1.981837, -0.554600, 0.145297, -0.739285, 1.593988}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS01760KPA", "itcmos01760kpa")
    .Usb3(0x1483, 0x1484, u"ITCMOS01760KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRgb888 | f::kRaw8 | f::kVariantAny |
           f::kPreciseFrameRate | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(3).PixelSize(9.0f).Mosaic(kRGGB).Curve().ConversionGain(1)
    .Colour(kColour).MaxGain(5000).Exposure(6, 15000000, 2000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group09::itcmos01760kpa
