// U3CMOS06290KPB: the 3072 x 2048 sensor on the I2C bus, with a black level;
// colour, 2.4 um pixels. Its camera object is not built yet: its rows refuse
// the open.
#pragma once

#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos06290kpb {

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS06290KPB", "u3cmos06290kpb")
    .Usb3(0x1221, 0x1222, u"U3CMOS06290KPB(USB2.0)")
    .Flags(kIoRow | f::kUsb3 | f::kRaw12 | f::kIsp | f::kBlackLevel | f::kDdr | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kRes3072x2048).IoLines(4).PixelSize(2.4f).Mosaic(kRGGB).Curve()
    .Colour(kColour06290kpa).MaxGain(5000).Exposure(17, 60000000, 2000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group17::u3cmos06290kpb
