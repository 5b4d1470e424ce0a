// U3CMOS00500KPA: U3CMOS00500KMA's board with the colour sensor; colour,
// 9 um pixels. Its board counts the window's width in 4s, its frames end in
// the 60-byte trailer and its start-up sets up the board's colour
// processing (u3cmos00500_camera.cpp).
#pragma once

#include "models/group17/factories.h"
#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos00500kpa {

inline constexpr ColourData kColour = {
    {468, 256, 466}, {1.642039, -0.54139, -0.100649, -0.300427, 1.743467, -0.443041, 0.212152, -0.895449, 1.683297}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS00500KPA", "u3cmos00500kpa")
    .Usb3(0x1266, 0x1267, u"U3CMOS00500KPA(USB2.0)")
    .Flags(kIoRow | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kVariantAny | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kRes800x620).IoLines(4).PixelSize(9.0f).Mosaic(kRGGB).Curve()
    .Colour(kColour).MaxGain(5000).Exposure(6, 15000000, 2000).Factory(CreateU3cmos00500kpa).SimulatorOnly();
// clang-format on

}  // namespace vantrel::group17::u3cmos00500kpa
