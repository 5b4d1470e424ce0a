// UCMOS09850KPH (ucmos09850kph): the 3584 x 2748 CMOS sensor, on USB 2.0; colour, 1.67 um pixels.
// The sensor's whole windows at 1:1, 2:1 and 4:1, binned or skipped, no region; the
// camera is in ucmos09850kph.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::ucmos09850kph {

ICam* NewUcmos09850kph(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS09850KPH", "ucmos09850kph")
    .Usb(0x6B10)
    .Flags(f::kVariant0 | f::kBinSkip | f::kRaw8).Speed(5, 5).Resolutions(kRes3584x2748).Stills(3).PixelSize(1.67f)
    .DefaultResolution(2).Mosaic(kGBRG).Curve().Skipping().Colour(kColour08500kpb).MaxGain(300)
    .Exposure(400, 2000000, 300000).Factory(NewUcmos09850kph);
// clang-format on

}  // namespace vantrel::group21::ucmos09850kph
