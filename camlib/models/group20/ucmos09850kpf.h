// UCMOS09850KPF (ucmos09850kpf): UCMOS09850KPE's 3584 x 2748 CMOS sensor and
// programs on a board opened with the legacy start steps and the interface
// choice; colour, 1.67 um pixels, binned or skipped at 2:1 and 4:1. The
// camera is in ucmos09850kpf.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::ucmos09850kpf {

ICam* NewUcmos09850kpf(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS09850KPF", "ucmos09850kpf")
    .Usb(0xF010)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kBinSkip | f::kDdrAny | f::kRaw8).Speed(5, 5).Resolutions(kRes3584x2748)
    .Stills(3).PixelSize(1.67f).DefaultResolution(2).Mosaic(kGBRG).Curve().Skipping().Colour(kColour09850kpe)
    .MaxGain(300).Exposure(400, 2000000, 300000).Factory(NewUcmos09850kpf);
// clang-format on

}  // namespace vantrel::group20::ucmos09850kpf
