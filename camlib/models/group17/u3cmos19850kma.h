// U3CMOS19850KMA: the 5440 x 3648 sensor in three modes; monochrome, 2.4 um
// pixels. Its camera object is not built yet: its rows refuse the open.
#pragma once

#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos19850kma {

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS19850KMA", "u3cmos19850kma")
    .Usb3(0x1227, 0x1228, u"U3CMOS19850KMA(USB2.0)")
    .Flags(kIoRow | f::kMono | f::kUsb3 | f::kRaw12 | f::kDdr | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kRes5440x3648).Stills(3).IoLines(4).PixelSize(2.4f).Mosaic(kMono)
    .MaxGain(5000).Exposure(53, 15000000, 2000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group17::u3cmos19850kma
