// UCMOS08000KPD (ucmos08000kpd): the 3264 x 2448 CMOS sensor, on USB 2.0; colour, 1.75 um pixels.
// The sensor's speed is its PLL multiplier; its window is always the
// resolution's whole frame, so a region is cut by the host.
// The camera is in ucmos08000kpd.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::ucmos08000kpd {

ICam* NewUcmos08000kpd(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ColourData kColour = {
    {256, 256, 256}, {2.73213, -2.18082, 0.448695, -0.708726, 2.55703, -0.848302, -0.321091, -1.84789, 3.16898}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS08000KPD", "ucmos08000kpd")
    .Usb(0x6800)
    .Flags(f::kVariant0 | f::kBinSkip | f::kRaw8).Speed(2, 2).Resolutions(kRes3264x2448).Stills(3).PixelSize(1.75f)
    .DefaultResolution(2).Mosaic(kGBRG).Curve().Skipping().Colour(kColour).MaxGain(300).Exposure(427, 2000000, 150000)
    .Factory(NewUcmos08000kpd);
// clang-format on

}  // namespace vantrel::group21::ucmos08000kpd
