// U3CMOS02070KPA: the 1920 x 1080 sensor behind a board frame gate, software
// trigger only; colour, 3.75 um pixels. Its camera object is not built yet:
// its rows refuse the open.
#pragma once

#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos02070kpa {

inline constexpr ResolutionRow kResolutions[] = {{1920, 1080, 120, 1, 1}};
inline constexpr ColourData kColour = {
    {459, 256, 471}, {1.520931, -0.335167, -0.185764, -0.36887, 1.80379, -0.43492, 0.132781, -0.675226, 1.542445}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS02070KPA", "u3cmos02070kpa")
    .Usb3(0x120D, 0x120E, u"U3CMOS02070KPA(USB2.0)")
    .Flags(kEveryRow | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw10 | f::kIsp | f::kTriggerSoftware)
    .Speed(2, 2).Resolutions(kResolutions).PixelSize(3.75f).Mosaic(kGBRG).Curve()
    .Colour(kColour).MaxGain(5000).Exposure(30, 15000000, 5000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group17::u3cmos02070kpa
