// ITCMOS04090KPA: the colour 2688 x 1520 sensor of 2.9 um pixels on the
// I/O-line board with frame memory. Its camera object is not built yet: both
// rows are listed and refuse the open.
#pragma once

#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos04090kpa {

inline constexpr ResolutionRow kResolutions[] = {{2688, 1520, 90, 1, 1}};
inline constexpr ColourData kColour = {
    {460, 256, 403}, {1.542550, -0.531062, -0.011488, -0.323973, 1.660886, -0.336913, 0.061678, -0.786031, 1.724352}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS04090KPA", "itcmos04090kpa")
    .Usb3(0x13F6, 0x13F7, u"ITCMOS04090KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(2.9f).Mosaic(kRGGB).Curve().ConversionGain(1)
    .Colour(kColour).MaxGain(5000).Exposure(11, 15000000, 2000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group10::itcmos04090kpa
