// ATR3CMOS08980KMB: the monochrome 2992 x 3000 sensor of 3.76 um pixels with a
// long-exposure trigger mode, cooled. Its camera object is not built yet: both
// rows are listed and refuse the open.
#pragma once

#include "models/group12/model_names.h"

namespace vantrel::group12::atr3cmos08980kmb {

inline constexpr ResolutionRow kResolutions[] = {{2992, 3000, 40, 1, 1}, {1488, 1500, 60, 2, 1}, {992, 998, 180, 3, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS08980KMB", "atr3cmos08980kmb")
    .Usb3(0x141E, 0x141F, u"ATR3CMOS08980KMB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw14 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 |
           f::kHeat | f::kLowNoise | f::kLensPorts)
    .Speed(2, 2).Resolutions(kResolutions).Stills(3).Fan(1).PixelSize(3.76f).Mosaic(kMono).Tec(true, 61).Heat(4, 2)
    .BlackLevel(1).MaxGain(10000).Exposure(100, 3600000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group12::atr3cmos08980kmb
