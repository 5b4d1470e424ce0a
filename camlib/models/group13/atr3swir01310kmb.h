// ATR3SWIR01310KMB: the 1280 x 1024 short-wave-infrared sensor of 5 um pixels,
// cooled, with up to 8 regions. Its camera object is not built yet: both rows
// are listed and refuse the open.
#pragma once

#include "models/group13/model_names.h"

namespace vantrel::group13::atr3swir01310kmb {

inline constexpr ResolutionRow kResolutions[] = {{1280, 1024, 134, 1, 1}, {640, 512, 257, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3SWIR01310KMB", "atr3swir01310kmb")
    .Usb3(0x13F8, 0x13F9, u"ATR3SWIR01310KMB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kTriggerExternal | f::kBlackLevel | f::kDdrAny | f::kDdr |
           f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kResolutions).Fan(1).IoLines(4).PixelSize(5.0f).Mosaic(kMono).Regions(8).Tec(true, 15)
    .TecTarget(150).BlackLevel(3).MaxGain(1500).Exposure(15, 60000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group13::atr3swir01310kmb
