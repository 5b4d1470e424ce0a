// MTR3SWIR01310KMA: the 1280 x 1024 short-wave-infrared sensor of 5 um pixels
// on the second board, uncooled, with up to 8 regions. Its camera object is not
// built yet: both rows are listed and refuse the open.
#pragma once

#include "models/group13/model_names.h"

namespace vantrel::group13::mtr3swir01310kma {

inline constexpr ResolutionRow kResolutions[] = {{1280, 1024, 134, 1, 1}, {640, 512, 257, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3SWIR01310KMA", "mtr3swir01310kma")
    .Usb3(0x14E9, 0x14EA, u"MTR3SWIR01310KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny |
           f::kPreciseFrameRate | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(3).PixelSize(5.0f).Mosaic(kMono).Regions(8).BlackLevel(3)
    .MaxGain(1500).Exposure(15, 60000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group13::mtr3swir01310kma
