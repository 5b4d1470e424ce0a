// ITCMOS01310KMA: the monochrome 1280 x 1024 sensor of 9.76 um pixels, read
// in full, 2 x 2 binned, on the I/O-line board with frame memory. Its camera
// object is not built yet: both rows are listed and refuse the open.
#pragma once

#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos01310kma {

inline constexpr ResolutionRow kResolutions[] = {{1280, 1024, 90, 1, 1}, {640, 512, 90, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS01310KMA", "itcmos01310kma")
    .Usb3(0x1337, 0x1338, u"ITCMOS01310KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw16 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kCgHdr | f::kLowNoise | f::kLensPorts)
    .Speed(3, 3).Resolutions(kResolutions).IoLines(4).PixelSize(9.76f).Mosaic(kMono).HdrDefaults(4162, 3929, 3800)
    .MaxGain(1600).Exposure(63, 60000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group10::itcmos01310kma
