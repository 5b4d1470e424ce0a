// GPCMOS03100KPA (gpcmos03100kpa): the 2048 x 1536 CMOS sensor with a guide
// port, on USB 2.0; colour, 2.2 um pixels. Its sensor is not identified; it
// takes a fixed window per resolution and lines by speed. The camera is in
// gpcmos03100kpa.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::gpcmos03100kpa {

ICam* NewGpcmos03100kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{2048, 1536, 19, 1, 1}, {1024, 768, 38, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"GPCMOS03100KPA", "gpcmos03100kpa")
    .Usb(0xB310)
    .Flags(f::kVariant0 | f::kSt4 | f::kBlackLevel | f::kRaw8).Speed(2, 2).Resolutions(kResolutions).PixelSize(2.2f)
    .Mosaic(kGBRG).Colour(kNeutral).MaxGain(800).Exposure(400, 15000000, 85000).Factory(NewGpcmos03100kpa);
// clang-format on

}  // namespace vantrel::group20::gpcmos03100kpa
