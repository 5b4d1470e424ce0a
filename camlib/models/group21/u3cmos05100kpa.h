// U3CMOS05100KPA (u3cmos05100kpa): the 2592 x 1944 CMOS sensor of the 2630 family, on USB 3.0 and, as its twin, on
// USB 2.0; colour, 2.2 um pixels. Its camera object is not built yet: its rows refuse the open.
#pragma once

#include "models/group21/model_names.h"

namespace vantrel::group21::u3cmos05100kpa {

inline constexpr ResolutionRow kResolutions[] = {{2592, 1944, 15, 1, 1}, {1296, 972, 50, 2, 1}, {648, 486, 100, 4, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS05100KPA", "u3cmos05100kpa")
    .Usb3(0x1399, 0x139A, u"U3CMOS05100KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kBinSkip | f::kUsb3 | f::kDdrAny | f::kRaw8).Speed(2, 2)
    .Resolutions(kResolutions).Stills(3).PixelSize(2.2f).DefaultResolution(1).Mosaic(kRGGB).Curve().Skipping()
    .Colour(kColour05100kpa).MaxGain(500).Exposure(50, 2000000, 70000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group21::u3cmos05100kpa
