// ITCMOS00500KMC: the monochrome 800 x 620 sensor of 9 um pixels, the later
// sensor program on the revision-4 I/O-line board with frame memory. Its
// camera object is not built yet: both rows are listed and refuse the open.
#pragma once

#include "models/group11/model_names.h"

namespace vantrel::group11::itcmos00500kmc {

inline constexpr ResolutionRow kResolutions[] = {{800, 620, 166, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS00500KMC", "itcmos00500kmc")
    .Usb3(0x13D0, 0x13D1, u"ITCMOS00500KMC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(9.0f).Mosaic(kMono).MaxGain(5000)
    .Exposure(6, 15000000, 2000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group11::itcmos00500kmc
