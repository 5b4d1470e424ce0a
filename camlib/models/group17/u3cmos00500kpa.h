// U3CMOS00500KPA: the 800 x 620 sensor; colour, 9 um pixels. Its camera
// object is not built yet: its rows refuse the open.
#pragma once

#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos00500kpa {

inline constexpr ColourData kColour = {
    {468, 256, 466}, {1.642039, -0.54139, -0.100649, -0.300427, 1.743467, -0.443041, 0.212152, -0.895449, 1.683297}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS00500KPA", "u3cmos00500kpa")
    .Usb3(0x1266, 0x1267, u"U3CMOS00500KPA(USB2.0)")
    .Flags(kIoRow | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kVariantAny | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kRes800x620).IoLines(4).PixelSize(9.0f).Mosaic(kRGGB).Curve()
    .Colour(kColour).MaxGain(5000).Exposure(6, 15000000, 2000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group17::u3cmos00500kpa
