// ATR3CMOS01760KPD: the colour 1600 x 1100 sensor of 9 um pixels on the later
// cooled board with fan and heater. Its camera object is not built yet: both
// rows are listed and refuse the open.
#pragma once

#include "models/group12/model_names.h"

namespace vantrel::group12::atr3cmos01760kpd {

inline constexpr ResolutionRow kResolutions[] = {{1600, 1100, 98, 1, 1}};
inline constexpr ColourData kColour = {
    {468, 256, 466}, {1.642039, -0.54139, -0.100649, -0.300427, 1.743467, -0.443041, 0.212152, -0.895449, 1.683297}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS01760KPD", "atr3cmos01760kpd")
    .Usb3(0x14F1, 0x14F2, u"ATR3CMOS01760KPD(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTecOnOff | f::kIsp | f::kTriggerSoftware | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kVariantAny |
           f::kPreciseFrameRate | f::kHeat | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Fan(1).PixelSize(9.0f).Mosaic(kRGGB).Curve().ConversionGain(1)
    .Tec(true, 61).TecTarget(200).Heat(4, 2).Colour(kColour).MaxGain(25000).Exposure(6, 3600000000, 2000)
    .Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group12::atr3cmos01760kpd
