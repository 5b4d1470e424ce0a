// ITCMOS08290KPA: the colour 3840 x 2160 sensor of 2.9 um pixels, read in full
// and binned by 2, with conversion gain and black level, on the I/O-line board
// with frame memory and colour processing. Its camera object is not built yet:
// both rows are listed and refuse the open.
#pragma once

#include "models/group11/model_names.h"

namespace vantrel::group11::itcmos08290kpa {

inline constexpr ResolutionRow kResolutions[] = {{3840, 2160, 44, 1, 1}, {1920, 1080, 60, 2, 1}};
inline constexpr ColourData kColour = {
    {454, 256, 479}, {1.016383, 0.032613, -0.048996, -0.323791, 1.556486, -0.232695, 0.034584, -0.511324, 1.47674}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS08290KPA", "itcmos08290kpa")
    .Usb3(0x1431, 0x1432, u"ITCMOS08290KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(2.9f).Mosaic(kRGGB).Curve().ConversionGain(1)
    .Colour(kColour).MaxGain(5000).Exposure(30, 15000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group11::itcmos08290kpa
