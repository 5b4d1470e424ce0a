// ATR3CMOS10290KPB (atr3cmos11590kpb): the 4128 x 2808 Sony sensor, cooled,
// with 14-bit samples; colour, 4.63 um pixels, shown under the display name of
// the earlier board. Its camera object is not built yet: its rows refuse the
// open.
#pragma once

#include "models/group18/model_names.h"

namespace vantrel::group18::atr3cmos11590kpb {

inline constexpr ResolutionRow kResolutions[] = {
    {4128, 2808, 7, 1, 1}, {4096, 2160, 8, 1, 1}, {2048, 1080, 30, 2, 1}, {1360, 720, 60, 3, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS10290KPB", "atr3cmos11590kpb")
    .Usb3(0x121C, 0x121D, u"ATR3CMOS10290KPB(USB2.0)")
    .Flags(kCooledRow14 | f::kTriggerSingle | f::kDdr | f::kCg).Speed(2, 2).Resolutions(kResolutions).Stills(4)
    .Fan(1).PixelSize(4.63f).Mosaic(kRGGB).Curve().ConversionGain(1).Tec(true, 61).TecTarget(200)
    .Colour(kColour10290kpb).MaxGain(16000).Exposure(100, 1000000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group18::atr3cmos11590kpb
