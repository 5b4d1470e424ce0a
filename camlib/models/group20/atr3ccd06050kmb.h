// ATR3CCD06050KMB (atr3ccd06050kmb): the 2748 x 2200 cooled Sony CCD sensor;
// monochrome, 4.54 um pixels. Its camera object is not built yet: its rows
// refuse the open.
#pragma once

#include "models/group20/model_names.h"

namespace vantrel::group20::atr3ccd06050kmb {

inline constexpr ResolutionRow kResolutions[] = {{2748, 2200, 7, 1, 1}, {2748, 1092, 13, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CCD06050KMB", "atr3ccd06050kmb")
    .Usb3(0x1012, 0x1026, u"ATR3CCD06050KMB(USB2.0)")
    .Flags(f::kVariant1 | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw14 | f::kFan | f::kTecOnOff
        | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kRaw8).Speed(1, 1).Resolutions(kResolutions)
    .Fan(4).IoLines(4).PixelSize(4.54f).PixelFormat(3).Mosaic(kMono).Tec(true, 106).MaxGain(4700)
    .Exposure(60, 3600000000u, 100000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group20::atr3ccd06050kmb
