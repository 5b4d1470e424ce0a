// ATR3CMOS02300KMC: the monochrome 1920 x 1200 sensor of 12 um pixels,
// programmed over I2C, cooled. Its camera object is not built yet: both rows
// are listed and refuse the open.
#pragma once

#include "models/group12/model_names.h"

namespace vantrel::group12::atr3cmos02300kmc {

inline constexpr ResolutionRow kResolutions[] = {{1920, 1200, 120, 1, 1}, {960, 600, 240, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS02300KMC", "atr3cmos02300kmc")
    .Usb3(0x1505, 0x1506, u"ATR3CMOS02300KMC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw16 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kCgHdr |
           f::kPreciseFrameRate | f::kHeat)
    .Speed(9, 9).Resolutions(kResolutions).Stills(2).Fan(1).PixelSize(12.0f).Mosaic(kMono).ConversionGain(1)
    .Tec(true, 61).TecTarget(200).Heat(4, 2).HdrDefaults(1152, 0, 0).MaxGain(5000).Exposure(30, 300000000, 10000)
    .Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group12::atr3cmos02300kmc
