// ATR3CMOS07040KPD: the colour 3200 x 2200 sensor of 4.5 um pixels that times
// its own frame, cooled. Its camera object is not built yet: both rows are
// listed and refuse the open.
#pragma once

#include "models/group12/model_names.h"

namespace vantrel::group12::atr3cmos07040kpd {

inline constexpr ResolutionRow kResolutions[] = {{3200, 2200, 51, 1, 1}, {1600, 1100, 133, 2, 1}};
inline constexpr ColourData kColour = {
    {457, 256, 482}, {1.612665, -0.296923, -0.315742, -0.419163, 1.933209, -0.514046, 0.132316, -0.67096, 1.538644}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS07040KPD", "atr3cmos07040kpd")
    .Usb3(0x13E4, 0x13E5, u"ATR3CMOS07040KPD(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTecOnOff | f::kIsp | f::kTriggerSoftware | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny |
           f::kPreciseFrameRate | f::kHeat | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(2).Fan(1).PixelSize(4.5f).Mosaic(kRGGB).Curve().Tec(true, 61)
    .TecTarget(200).Heat(4, 2).Colour(kColour).MaxGain(25000).Exposure(6, 3600000000, 2000)
    .Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group12::atr3cmos07040kpd
