// ATR3CMOS101830KMA: the monochrome 11648 x 8742 sensor of 3.76 um pixels,
// cooled, programmed mode by mode from full resolution to 9 x 9 binning. Its
// camera object is not built yet: both rows are listed and refuse the open.
#pragma once

#include "models/group12/model_names.h"

namespace vantrel::group12::atr3cmos101830kma {

inline constexpr ResolutionRow kResolutions[] = {
    {11648, 8742, 3, 1, 1}, {5824, 4370, 12, 2, 1}, {3872, 2912, 27, 3, 1}, {1280, 970, 191, 9, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS101830KMA", "atr3cmos101830kma")
    .Usb3(0x1507, 0x1508, u"ATR3CMOS101830KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw16 | f::kFan |
           f::kTecOnOff | f::kIsp | f::kTriggerSoftware | f::kTriggerExternal | f::kBlackLevel | f::kDdrAny |
           f::kDdr | f::kRaw8 | f::kHeat | f::kLowNoise)
    .Speed(2, 2).Resolutions(kResolutions).Stills(4).Fan(4).IoLines(4).PixelSize(3.76f).Mosaic(kMono).Tec(true, 160)
    .Heat(4, 4).BlackLevel(1).MaxGain(10000).Exposure(150, 3600000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group12::atr3cmos101830kma
