// ATR3CMOS04190KME: the monochrome 2048 x 2048 sensor of 11 um pixels, cooled,
// whose link the board trains at start-up. Its camera object is not built yet:
// both rows are listed and refuse the open.
#pragma once

#include "models/group12/model_names.h"

namespace vantrel::group12::atr3cmos04190kme {

inline constexpr ResolutionRow kResolutions[] = {{2048, 2048, 22, 1, 1}, {1024, 1024, 22, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS04190KME", "atr3cmos04190kme")
    .Usb3(0x13D8, 0x13D9, u"ATR3CMOS04190KME(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw16 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 |
           f::kCgHdr | f::kHeat)
    .Speed(3, 3).Resolutions(kResolutions).Fan(4).IoLines(4).PixelSize(11.0f).Mosaic(kMono).Tec(true, 140).Heat(4, 4)
    .MaxGain(800).Exposure(12, 3600000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group12::atr3cmos04190kme
