// U3CMOS06290KPA: the 3072 x 2048 sensor with frame memory and a black level;
// colour, 2.4 um pixels. Its camera object is not built yet: its rows refuse
// the open.
#pragma once

#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos06290kpa {

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS06290KPA", "u3cmos06290kpa")
    .Usb3(0x126A, 0x126B, u"U3CMOS06290KPA(USB2.0)")
    .Flags(kIoRow | f::kUsb3 | f::kRaw12 | f::kIsp | f::kBlackLevel | f::kDdr | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kRes3072x2048).IoLines(3).PixelSize(2.4f).Mosaic(kRGGB).Curve()
    .Colour(kColour06290kpa).MaxGain(5000).Exposure(17, 15000000, 2000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group17::u3cmos06290kpa
