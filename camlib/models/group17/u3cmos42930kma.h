// U3CMOS42930KMA: the 7904 x 5432 large-format sensor with link training;
// monochrome, 2.8 um pixels. Its camera object is not built yet: its rows
// refuse the open.
#pragma once

#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos42930kma {

inline constexpr ResolutionRow kResolutions[] = {{7904, 5432, 8, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS42930KMA", "u3cmos42930kma")
    .Usb3(0x122D, 0x122E, u"U3CMOS42930KMA(USB2.0)")
    .Flags(kIoRow | f::kMono | f::kUsb3 | f::kRaw12 | f::kDdr)
    .Speed(3, 3).Resolutions(kResolutions).IoLines(4).PixelSize(2.8f).Mosaic(kMono)
    .MaxGain(600).Exposure(15, 15000000, 2000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group17::u3cmos42930kma
