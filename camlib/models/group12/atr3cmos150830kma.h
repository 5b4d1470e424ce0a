// ATR3CMOS150830KMA: the monochrome 14176 x 10640 sensor of 3.76 um pixels,
// cooled, programmed mode by mode from full resolution to 9 x 9 binning. Its
// camera object is not built yet: both rows are listed and refuse the open.
#pragma once

#include "models/group12/model_names.h"

namespace vantrel::group12::atr3cmos150830kma {

inline constexpr ResolutionRow kResolutions[] = {
    {14176, 10640, 2, 1, 1}, {7072, 5320, 8, 2, 1}, {4704, 3546, 18, 3, 1}, {1568, 1178, 162, 9, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS150830KMA", "atr3cmos150830kma")
    .Usb3(0x1515, 0x1516, u"ATR3CMOS150830KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw16 | f::kFan |
           f::kTecOnOff | f::kIsp | f::kTriggerSoftware | f::kTriggerExternal | f::kBlackLevel | f::kDdrAny |
           f::kDdr | f::kRaw8 | f::kHeat | f::kLowNoise)
    .Speed(2, 2).Resolutions(kResolutions).Stills(4).Fan(4).IoLines(4).PixelSize(3.76f).Mosaic(kMono).Tec(true, 160)
    .Heat(4, 4).BlackLevel(1).MaxGain(10000).Exposure(150, 3600000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group12::atr3cmos150830kma
