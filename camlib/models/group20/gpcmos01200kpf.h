// GPCMOS01200KPF (gpcmos01200kpf): the 1280 x 960 CMOS sensor with a guide
// port, on USB 2.0; colour, 3.75 um pixels. Its camera object is not built yet:
// its row refuses the open.
#pragma once

#include "models/group20/model_names.h"

namespace vantrel::group20::gpcmos01200kpf {

inline constexpr ResolutionRow kResolutions[] = {{1280, 960, 27, 1, 1}, {640, 480, 54, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"GPCMOS01200KPF", "gpcmos01200kpf")
    .Usb(0x1005)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kBinSkip | f::kSt4 | f::kRaw12 | f::kTriggerSoftware | f::kBlackLevel
        | f::kCg | f::kRaw8).Speed(2, 2).Resolutions(kResolutions).PixelSize(3.75f).Mosaic(kRGGB).Skipping()
    .ConversionGain(1).Colour(kNeutral).MaxGain(5000).Exposure(105, 1000000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group20::gpcmos01200kpf
