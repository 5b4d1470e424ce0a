// ATR3CMOS08980KPB: the colour 2992 x 3000 sensor of 3.76 um pixels behind the
// board's sensor bridge, cooled. Its camera object is not built yet: both rows
// are listed and refuse the open.
#pragma once

#include "models/group12/model_names.h"

namespace vantrel::group12::atr3cmos08980kpb {

inline constexpr ResolutionRow kResolutions[] = {{2992, 3000, 40, 1, 1}, {1488, 1500, 60, 2, 1}, {992, 998, 180, 3, 1}};
inline constexpr ColourData kColour = {
    {555, 256, 443}, {1.752276, -0.591399, -0.160876, -0.317302, 1.927348, -0.610046, 0.156112, -0.847088, 1.690976}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS08980KPB", "atr3cmos08980kpb")
    .Usb3(0x141C, 0x141D, u"ATR3CMOS08980KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw14 | f::kFan |
           f::kTecOnOff | f::kIsp | f::kTriggerSoftware | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kHeat |
           f::kLowNoise | f::kLensPorts)
    .Speed(2, 2).Resolutions(kResolutions).Stills(3).Fan(1).PixelSize(3.76f).Mosaic(kRGGB).Curve().Tec(true, 61)
    .Heat(4, 2).Colour(kColour).MaxGain(10000).Exposure(100, 3600000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group12::atr3cmos08980kpb
