// ATR3CMOS25940KMD: the monochrome 6224 x 4168 sensor of 3.76 um pixels behind
// the board's sensor bridge, cooled. Its camera object is not built yet: both
// rows are listed and refuse the open.
#pragma once

#include "models/group12/model_names.h"

namespace vantrel::group12::atr3cmos25940kmd {

inline constexpr ResolutionRow kResolutions[] = {
    {6224, 4168, 14, 1, 1}, {3104, 2084, 37, 2, 1}, {2064, 1386, 110, 3, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS25940KMD", "atr3cmos25940kmd")
    .Usb3(0x13DE, 0x13DF, u"ATR3CMOS25940KMD(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw16 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 |
           f::kHeat | f::kLowNoise | f::kLensPorts)
    .Speed(2, 2).Resolutions(kResolutions).Stills(3).Fan(1).PixelSize(3.76f).Mosaic(kMono).ConversionGain(1)
    .Tec(true, 61).Heat(4, 2).BlackLevel(1).MaxGain(10000).Exposure(100, 3600000000, 10000)
    .Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group12::atr3cmos25940kmd
