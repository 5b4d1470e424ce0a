// U3CMOS07040KPA (internal name u3cmos07040kpar4): the fourth revision of
// U3CMOS07040KPA's board: the 3200 x 2200 sensor with conversion gain;
// colour, 4.5 um pixels. It keeps the display name of the board it revises.
// The monochrome revision's board (u3cmos07040kmar4.h) with the board's
// processor, off while a raw still is read; runs against the simulator
// only.
#pragma once

#include "models/group17/u3cmos07040kmar4.h"

namespace vantrel::group17::u3cmos07040kpar4 {

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS07040KPA", "u3cmos07040kpar4")
    .Usb3(0x1489, 0x148A, u"U3CMOS07040KPA(USB2.0)")
    .Flags(kIoRow | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kDdr | f::kCg | f::kVariantAny |
           f::kPreciseFrameRate | f::kLensPorts)
    .Speed(9, 9).Resolutions(kRes3200x2200).IoLines(4).PixelSize(4.5f).Mosaic(kRGGB).Curve().ConversionGain(1)
    .Colour(kColour02300kpa).MaxGain(5000).Exposure(6, 15000000, 2000).Factory(CreateU3cmos07040kpar4).SimulatorOnly();
// clang-format on

}  // namespace vantrel::group17::u3cmos07040kpar4
