// ITCMOS01760KMC: the monochrome 1600 x 1100 sensor of 9 um pixels on the
// I/O-line board with frame memory. Its camera object is not built yet: both
// rows are listed and refuse the open.
#pragma once

#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos01760kmc_r2 {

inline constexpr ResolutionRow kResolutions[] = {{1600, 1100, 98, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS01760KMC", "itcmos01760kmc_r2")
    .Usb3(0x148F, 0x1490, u"ITCMOS01760KMC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(9.0f).Mosaic(kMono).ConversionGain(1).MaxGain(5000)
    .Exposure(6, 15000000, 2000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group10::itcmos01760kmc_r2
