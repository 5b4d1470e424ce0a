// ATR3SWIR01310KMC: the 1280 x 1024 short-wave-infrared sensor of 15 um pixels
// that the board controls, cooled. Its camera object is not built yet: both
// rows are listed and refuse the open.
#pragma once

#include "models/group13/model_names.h"

namespace vantrel::group13::atr3swir01310kmc {

inline constexpr ResolutionRow kResolutions[] = {{1280, 1024, 120, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3SWIR01310KMC", "atr3swir01310kmc")
    .Usb3(0x1592, 0x1593, u"ATR3SWIR01310KMC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw14 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 |
           f::kVariantAny | f::kPreciseFrameRate | f::kRaw12Pack | f::kCg3)
    .Speed(9, 9).Resolutions(kResolutions).Fan(1).IoLines(4).PixelSize(15.0f).PixelFormat(3).Mosaic(kMono)
    .ConversionGain(2).Tec(true, 60).TecTarget(0).AntiShutter().FanRunsAtClose().MaxGain(100)
    .Exposure(16, 50000000, 2000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group13::atr3swir01310kmc
