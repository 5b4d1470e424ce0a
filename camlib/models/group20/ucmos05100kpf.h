// UCMOS05100KPF (ucmos05100kpf): the 2592 x 1944 CMOS sensor on USB 2.0;
// colour, 2.2 um pixels. Its camera object is not built yet: its row refuses
// the open.
#pragma once

#include "models/group20/model_names.h"

namespace vantrel::group20::ucmos05100kpf {

inline constexpr ResolutionRow kResolutions[] = {{2592, 1944, 7, 1, 1}, {1280, 960, 20, 2, 1}, {640, 480, 56, 4, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS05100KPF", "ucmos05100kpf")
    .Usb(0xF510)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kBinSkip | f::kDdrAny | f::kRaw8).Speed(6, 6).Resolutions(kResolutions)
    .Stills(3).PixelSize(2.2f).DefaultResolution(1).Mosaic(kGBRG).Curve().Skipping().Colour(kColour04900kpa)
    .MaxGain(300).Exposure(294, 2000000, 70000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group20::ucmos05100kpf
