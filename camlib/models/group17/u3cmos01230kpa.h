// U3CMOS01230KPA: the 1280 x 960 sensor on the board without I/O lines,
// binned or skipped; colour, 3.75 um pixels. Its camera object is not built
// yet: its rows refuse the open.
#pragma once

#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos01230kpa {

inline constexpr ResolutionRow kResolutions[] = {{1280, 960, 60, 1, 1}, {640, 480, 60, 2, 1}};
inline constexpr ColourData kColour = {
    {457, 256, 457}, {1.435878, -0.262339, -0.173539, -0.267113, 1.464192, -0.197079, 0.097605, -0.607669, 1.510064}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS01230KPA", "u3cmos01230kpa")
    .Usb3(0x10C1, 0x10CE, u"U3CMOS01230KPA(USB2.0)")
    .Flags(kEveryRow | f::kRoiHardware | f::kBinSkip | f::kUsb3 | f::kRaw12)
    .Speed(2, 2).Resolutions(kResolutions).PixelSize(3.75f).Mosaic(kRGGB).Curve().Skipping()
    .Colour(kColour).MaxGain(5000).Exposure(105, 15000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group17::u3cmos01230kpa
