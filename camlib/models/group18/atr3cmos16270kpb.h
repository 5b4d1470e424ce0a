// ATR3CMOS16270KPB (atr3cmos16270kpb): the 4632 x 3506 CMOS sensor on the
// first cooled board revision; colour, 3.8 um pixels. Its camera object is not
// built yet: its rows refuse the open.
#pragma once

#include "models/group18/model_names.h"

namespace vantrel::group18::atr3cmos16270kpb {

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS16270KPB", "atr3cmos16270kpb")
    .Usb3(0x1063, 0x1067, u"ATR3CMOS16270KPB(USB2.0)")
    .Flags(kCooledRow).Speed(2, 2).Resolutions(kRes4632x3506).Fan(1).PixelSize(3.8f).Mosaic(kBGGR).Curve()
    .Tec(true, 61).Colour(kNeutral).MaxGain(2000).Exposure(150, 1000000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group18::atr3cmos16270kpb
