// ATR3SWIR00330KME: the 640 x 512 short-wave-infrared sensor of 5 um pixels,
// cooled, with low-noise mode and up to 8 regions. Its camera object is not
// built yet: both rows are listed and refuse the open.
#pragma once

#include "models/group13/model_names.h"

namespace vantrel::group13::atr3swir00330kme {

inline constexpr ResolutionRow kResolutions[] = {{640, 512, 258, 1, 1}, {320, 256, 486, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3SWIR00330KME", "atr3swir00330kme")
    .Usb3(0x13BF, 0x13C0, u"ATR3SWIR00330KME(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kTriggerExternal | f::kBlackLevel | f::kDdrAny | f::kDdr |
           f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate | f::kLowNoise)
    .Speed(9, 9).Resolutions(kResolutions).Fan(1).IoLines(4).PixelSize(5.0f).Mosaic(kMono).Regions(8).Tec(true, 96)
    .TecTarget(50).LowNoise().BlackLevel(3).MaxGain(1500).Exposure(15, 60000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group13::atr3swir00330kme
