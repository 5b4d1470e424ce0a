// ITCMOS02070KMA: the monochrome 1920 x 1080 sensor of 4 um pixels, read in
// full, 2 x 2 binned, on the I/O-line board with frame memory. Its camera
// object is not built yet: both rows are listed and refuse the open.
#pragma once

#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos02070kma {

inline constexpr ResolutionRow kResolutions[] = {{1920, 1080, 105, 1, 1}, {960, 540, 105, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS02070KMA", "itcmos02070kma")
    .Usb3(0x14DD, 0x14DE, u"ITCMOS02070KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kRaw12 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kPreciseFrameRate | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(2).IoLines(4).PixelSize(4.0f).AeStep(4).Mosaic(kMono).MaxGain(15000)
    .Exposure(50, 300000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group10::itcmos02070kma
