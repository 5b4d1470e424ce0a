// ITCMOS01760KPB: the colour 1600 x 1100 sensor of 9 um pixels on the
// I/O-line board with frame memory. Its camera object is not built yet: both
// rows are listed and refuse the open.
#pragma once

#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos01760kpb_r2 {

inline constexpr ResolutionRow kResolutions[] = {{1600, 1100, 98, 1, 1}};
inline constexpr ColourData kColour = {
    {465, 256, 498}, {1.636978, -0.326912, -0.310066, -0.427237, 1.981837, -0.554600, 0.145297, -0.739285, 1.593988}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS01760KPB", "itcmos01760kpb_r2")
    .Usb3(0x148D, 0x148E, u"ITCMOS01760KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(9.0f).Mosaic(kRGGB).Curve().ConversionGain(1)
    .Colour(kColour).MaxGain(5000).Exposure(6, 15000000, 2000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group10::itcmos01760kpb_r2
