// ITCMOS01560KPA: the colour 1440 x 1080 sensor of 3.45 um pixels, read in
// full, 2 x 2 binned, on the I/O-line board with frame memory. Its camera
// object is not built yet: both rows are listed and refuse the open.
#pragma once

#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos01560kpa {

inline constexpr ResolutionRow kResolutions[] = {{1440, 1080, 155, 1, 1}, {720, 540, 523, 2, 1}};
inline constexpr ColourData kColour = {
    {456, 256, 493}, {1.237851, -0.254440, 0.016588, -0.284764, 1.440001, -0.155237, 0.109099, -0.611869, 1.502770}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS01560KPA", "itcmos01560kpa")
    .Usb3(0x13B1, 0x13B2, u"ITCMOS01560KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(3.45f).Mosaic(kRGGB).Curve().Colour(kColour)
    .MaxGain(5000).Exposure(15, 15000000, 2000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group10::itcmos01560kpa
