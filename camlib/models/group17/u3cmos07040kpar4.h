// U3CMOS07040KPA (internal name u3cmos07040kpar4): the fourth revision of
// U3CMOS07040KPA's board: the 3200 x 2200 sensor with conversion gain;
// colour, 4.5 um pixels. It keeps the display name of the board it revises.
// Its camera object is not built yet: its rows refuse the open.
#pragma once

#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos07040kpar4 {

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS07040KPA", "u3cmos07040kpar4")
    .Usb3(0x1489, 0x148A, u"U3CMOS07040KPA(USB2.0)")
    .Flags(kIoRow | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kDdr | f::kCg | f::kVariantAny |
           f::kPreciseFrameRate | f::kLensPorts)
    .Speed(9, 9).Resolutions(kRes3200x2200).IoLines(4).PixelSize(4.5f).Mosaic(kRGGB).Curve().ConversionGain(1)
    .Colour(kColour02300kpa).MaxGain(5000).Exposure(6, 15000000, 2000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group17::u3cmos07040kpar4
