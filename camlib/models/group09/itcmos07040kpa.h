// ITCMOS07040KPA: the colour 3200 x 2200 sensor of 4.5 um pixels, read in
// full, 2 x 2 binned, on the I/O-line board with frame memory. Its camera
// object is not built yet: both rows are listed and refuse the open.
#pragma once

#include "models/group09/model_names.h"

namespace vantrel::group09::itcmos07040kpa {

inline constexpr ResolutionRow kResolutions[] = {{3200, 2200, 51, 1, 1}, {1584, 1100, 51, 2, 1}};
inline constexpr ColourData kColour = {
    {457, 256, 482}, {1.612665, -0.296923, -0.315742, -0.419163, 1.933209, -0.514046, 0.132316, -0.670960, 1.538644}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS07040KPA", "itcmos07040kpa")
    .Usb3(0x1481, 0x1482, u"ITCMOS07040KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRgb888 | f::kRaw8 | f::kVariantAny |
           f::kPreciseFrameRate | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(3).PixelSize(4.5f).Mosaic(kRGGB).Curve().ConversionGain(1)
    .Colour(kColour).MaxGain(5000).Exposure(6, 15000000, 2000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group09::itcmos07040kpa
