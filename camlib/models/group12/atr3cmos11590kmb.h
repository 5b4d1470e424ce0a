// ATR3CMOS11590KMB: the monochrome 4128 x 2808 sensor of 4.63 um pixels,
// addressed directly, cooled. Its camera object is not built yet: both rows are
// listed and refuse the open.
#pragma once

#include "models/group12/model_names.h"

namespace vantrel::group12::atr3cmos11590kmb {

inline constexpr ResolutionRow kResolutions[] = {
    {4128, 2808, 30, 1, 1}, {4096, 2160, 40, 1, 1}, {2048, 1080, 60, 2, 1}, {1360, 720, 90, 3, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS11590KMB", "atr3cmos11590kmb")
    .Usb3(0x1439, 0x143A, u"ATR3CMOS11590KMB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw14 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 |
           f::kHeat | f::kLensPorts)
    .Speed(2, 2).Resolutions(kResolutions).Stills(4).Fan(1).PixelSize(4.63f).Mosaic(kMono).ConversionGain(1)
    .Tec(true, 61).Heat(4, 4).BlackLevel(1).MaxGain(16000).Exposure(100, 3600000000, 10000)
    .Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group12::atr3cmos11590kmb
