// U3CMOS13500KPB (u3cmos13500kpb): the 4096 x 3286 CMOS sensor, binned or
// skipped at 2:1 and 4:1, on USB 3.0 and, as its twin, on USB 2.0; colour,
// 1.4 um pixels. Each row answers two product ids: the second is other
// hardware, with its own clock, start-up rows and a window 4 columns wider
// that its FPGA is told, and an FPGA whose version it reads. The camera is
// in u3cmos13500kpb.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::u3cmos13500kpb {

ICam* NewU3cmos13500kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS13500KPB", "u3cmos13500kpb")
    .Usb3(0x3014, 0x4014, u"U3CMOS13500KPB(USB2.0)").SecondIds(0x3B14, 0x4B14)
    .Flags(f::kVariant0 | f::kBinSkip | f::kUsb3 | f::kDdrAny | f::kRaw8).Speed(3, 3).Resolutions(kRes4096x3286)
    .Stills(3).PixelSize(1.4f).Mosaic(kGBRG).Curve().Skipping().Colour(kColour13500kpb).MaxGain(300)
    .Exposure(100, 2000000, 85000).Factory(NewU3cmos13500kpb);
// clang-format on

}  // namespace vantrel::group21::u3cmos13500kpb
