// ITCMOS00480KMA: the monochrome 800 x 600 sensor of 16 um pixels, read in
// full, 2 x 2 binned, on the I/O-line board with frame memory. Its camera
// object is not built yet: both rows are listed and refuse the open.
#pragma once

#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos00480kma {

inline constexpr ResolutionRow kResolutions[] = {{800, 600, 60, 1, 1}, {400, 300, 60, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS00480KMA", "itcmos00480kma")
    .Usb3(0x1467, 0x1468, u"ITCMOS00480KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw16 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kCgHdr | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(16.0f).Mosaic(kMono).HdrDefaults(7170, 4501, 3540)
    .MaxGain(1600).Exposure(27, 60000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group10::itcmos00480kma
