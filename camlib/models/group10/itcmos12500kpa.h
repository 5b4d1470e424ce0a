// ITCMOS12500KPA: the colour 3536 x 3536 sensor of 2 um pixels, read in full,
// 2 x 2 binned, on the I/O-line board with frame memory. Its camera object is
// not built yet: both rows are listed and refuse the open.
#pragma once

#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos12500kpa {

inline constexpr ResolutionRow kResolutions[] = {{3536, 3536, 30, 1, 1}, {1760, 1760, 60, 2, 1}};
inline constexpr ColourData kColour = {
    {482, 256, 449}, {1.497918, -0.447877, -0.050041, -0.555411, 2.162109, -0.606698, -0.024958, -0.884665, 1.909623}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS12500KPA", "itcmos12500kpa")
    .Usb3(0x14F9, 0x14FA, u"ITCMOS12500KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kPreciseFrameRate | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(2).IoLines(4).PixelSize(2.0f).Mosaic(kRGGB).Curve()
    .ConversionGain(1).Colour(kColour).MaxGain(5000).Exposure(13, 15000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group10::itcmos12500kpa
