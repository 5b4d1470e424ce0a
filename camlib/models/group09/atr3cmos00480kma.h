// ATR3CMOS00480KMA: the monochrome 800 x 600 sensor of 16 um pixels, read in
// full, 2 x 2 binned, on the I/O-line board with frame memory, cooled, with a
// fan. Its camera object is not built yet: both rows are listed and refuse
// the open.
#pragma once

#include "models/group09/model_names.h"

namespace vantrel::group09::atr3cmos00480kma {

inline constexpr ResolutionRow kResolutions[] = {{800, 600, 60, 1, 1}, {400, 300, 60, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS00480KMA", "atr3cmos00480kma")
    .Usb3(0x13EA, 0x13EB, u"ATR3CMOS00480KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw16 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 |
           f::kCgHdr | f::kPreciseFrameRate | f::kHeat | f::kLowNoise | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(2).Fan(1).IoLines(4).PixelSize(16.0f).Mosaic(kMono).Tec(true, 61)
    .TecTarget(200).Heat(4, 4).MaxGain(1600).Exposure(27, 1000000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group09::atr3cmos00480kma
