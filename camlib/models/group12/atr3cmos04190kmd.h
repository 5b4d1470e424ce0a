// ATR3CMOS04190KMD: the monochrome 2048 x 2048 sensor of 6.5 um pixels with HDR
// conversion gain, cooled, whose link the board trains at start-up. Its camera
// object is not built yet: both rows are listed and refuse the open.
#pragma once

#include "models/group12/model_names.h"

namespace vantrel::group12::atr3cmos04190kmd {

inline constexpr ResolutionRow kResolutions[] = {{2048, 2048, 43, 1, 1}, {1024, 1024, 43, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS04190KMD", "atr3cmos04190kmd")
    .Usb3(0x13D6, 0x13D7, u"ATR3CMOS04190KMD(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw16 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 |
           f::kCgHdr | f::kHeat)
    .Speed(3, 3).Resolutions(kResolutions).Fan(4).IoLines(4).PixelSize(6.5f).Mosaic(kMono).Tec(true, 140).Heat(4, 4)
    .HdrDefaults(2359, 2657, 4000).MaxGain(2100).Exposure(12, 3600000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group12::atr3cmos04190kmd
