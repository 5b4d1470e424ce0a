// U3CMOS12000KPA: the 4000 x 3000 sensor in four modes, without I/O lines;
// colour, 1.85 um pixels. Its camera object is not built yet: its rows refuse
// the open.
#pragma once

#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos12000kpa {

inline constexpr ResolutionRow kResolutions[] = {
    {4000, 3000, 25, 1, 1}, {2048, 1080, 30, 2, 1}, {2000, 1500, 30, 2, 1}, {1280, 1000, 30, 3, 1}};
inline constexpr ColourData kColour = {
    {520, 256, 413}, {1.623962, -0.55733, -0.066632, -0.269737, 1.727136, -0.457399, 0.125178, -0.725899, 1.600721}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS12000KPA", "u3cmos12000kpa")
    .Usb3(0x11C4, 0x11C5, u"U3CMOS12000KPA(USB2.0)")
    .Flags(kEveryRow | f::kUsb3 | f::kRaw12 | f::kIsp | f::kTriggerSoftware)
    .Speed(3, 3).Resolutions(kResolutions).Stills(4).PixelSize(1.85f).Mosaic(kGRBG).Curve()
    .Colour(kColour).MaxGain(5000).Exposure(244, 15000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group17::u3cmos12000kpa
