// ITCMOS00390KMA: the monochrome 720 x 540 sensor of 6.9 um pixels on the
// I/O-line board with frame memory. Its camera object is not built yet: both
// rows are listed and refuse the open.
#pragma once

#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos00390kma {

inline constexpr ResolutionRow kResolutions[] = {{720, 540, 522, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS00390KMA", "itcmos00390kma")
    .Usb3(0x13C8, 0x13C9, u"ITCMOS00390KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(6.9f).Mosaic(kMono).MaxGain(5000)
    .Exposure(16, 15000000, 2000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group10::itcmos00390kma
