// ATR3CMOS16270KMB (atr3cmos16270kmb): the 4632 x 3506 CMOS sensor on the
// first cooled board revision; monochrome, 3.8 um pixels. Its camera object is
// not built yet: its rows refuse the open.
#pragma once

#include "models/group18/model_names.h"

namespace vantrel::group18::atr3cmos16270kmb {

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS16270KMB", "atr3cmos16270kmb")
    .Usb3(0x1064, 0x1068, u"ATR3CMOS16270KMB(USB2.0)")
    .Flags(kCooledRow | f::kMono).Speed(3, 3).Resolutions(kRes4632x3506).Fan(1).PixelSize(3.8f).Mosaic(kMono)
    .Tec(true, 61).MaxGain(2000).Exposure(150, 1000000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group18::atr3cmos16270kmb
