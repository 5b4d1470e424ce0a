// U3CMOS01230KPA (internal name u3cmos01230kpar3): the third revision of
// U3CMOS01230KPA's board: the 1280 x 960 sensor without I/O lines; colour,
// 3.75 um pixels. It keeps the display name of the board it revises. Its
// camera object is not built yet: its rows refuse the open.
#pragma once

#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos01230kpar3 {

inline constexpr ResolutionRow kResolutions[] = {{1280, 960, 60, 1, 1}, {640, 480, 120, 1, 1}};
inline constexpr ColourData kColour = {
    {456, 256, 456}, {0.943121, -0.21281, 0.269689, -0.23624, 1.17042, 0.065819, 0.077788, -0.445289, 1.367502}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS01230KPA", "u3cmos01230kpar3")
    .Usb3(0x1596, 0x1597, u"U3CMOS01230KPA(USB2.0)")
    .Flags(kEveryRow | f::kRoiHardware | f::kUsb3 | f::kRaw12)
    .Speed(2, 2).Resolutions(kResolutions).PixelSize(3.75f).Mosaic(kRGGB).Curve()
    .Colour(kColour).MaxGain(30000).Exposure(8, 15000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group17::u3cmos01230kpar3
