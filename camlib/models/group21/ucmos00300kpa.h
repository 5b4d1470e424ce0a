// UCMOS00300KPA (ucmos00300kpa): the 640 x 480 CMOS sensor, on USB 2.0; colour, 5.6 um pixels.
// Its sensor is identified at the start; the camera is in ucmos00300kpa.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::ucmos00300kpa {

ICam* NewUcmos00300kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{640, 480, 30, 1, 1}, {320, 240, 80, 2, 1}};
inline constexpr ColourData kColour = {
    {256, 256, 256}, {1.56337, -0.584334, 0.0209608, -0.318806, 1.48052, -0.161712, -0.0280176, -0.937636, 1.96565}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS00300KPA", "ucmos00300kpa")
    .Usb(0x6035)
    .Flags(f::kVariant0 | f::kRaw8).Speed(2, 2).Resolutions(kResolutions).PixelSize(5.6f).Mosaic(kGBRG).Curve()
    .Colour(kColour).MaxGain(300).Exposure(111, 192465, 40000).Factory(NewUcmos00300kpa);
// clang-format on

}  // namespace vantrel::group21::ucmos00300kpa
