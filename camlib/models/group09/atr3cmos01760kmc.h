// ATR3CMOS01760KMC: the monochrome 1600 x 1100 sensor of 9 um pixels on the
// I/O-line board with frame memory, cooled, with a fan. Its camera object is
// not built yet: both rows are listed and refuse the open.
#pragma once

#include "models/group09/model_names.h"

namespace vantrel::group09::atr3cmos01760kmc {

inline constexpr ResolutionRow kResolutions[] = {{1600, 1100, 98, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS01760KMC", "atr3cmos01760kmc")
    .Usb3(0x14EF, 0x14F0, u"ATR3CMOS01760KMC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 |
           f::kVariantAny | f::kPreciseFrameRate | f::kHeat | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Fan(1).IoLines(4).PixelSize(9.0f).Mosaic(kMono).ConversionGain(1)
    .Tec(true, 61).TecTarget(200).Heat(4, 2).MaxGain(25000).Exposure(6, 3600000000, 2000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group09::atr3cmos01760kmc
