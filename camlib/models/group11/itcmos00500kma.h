// ITCMOS00500KMA: the monochrome 800 x 620 sensor of 9 um pixels on the
// revision-4 I/O-line board with frame memory. Its camera object is not built
// yet: both rows are listed and refuse the open.
#pragma once

#include "models/group11/model_names.h"

namespace vantrel::group11::itcmos00500kma {

inline constexpr ResolutionRow kResolutions[] = {{800, 620, 748, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS00500KMA", "itcmos00500kma")
    .Usb3(0x13C6, 0x13C7, u"ITCMOS00500KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(9.0f).Mosaic(kMono).MaxGain(5000)
    .Exposure(6, 15000000, 2000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group11::itcmos00500kma
