// ITCMOS00500KMB: the monochrome 800 x 620 sensor of 9 um pixels on the
// earlier I/O-line board with frame memory. Its camera object is not built
// yet: both rows are listed and refuse the open.
#pragma once

#include "models/group11/model_names.h"

namespace vantrel::group11::itcmos00500kmb {

inline constexpr ResolutionRow kResolutions[] = {{800, 620, 20, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS00500KMB", "itcmos00500kmb")
    .Usb3(0x13B5, 0x13B6, u"ITCMOS00500KMB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(9.0f).Mosaic(kMono).MaxGain(5000)
    .Exposure(6, 15000000, 2000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group11::itcmos00500kmb
