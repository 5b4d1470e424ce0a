// U3CMOS61040KMA: the 9568 x 6380 sensor in four modes; monochrome, 3.76 um
// pixels. Its camera object is not built yet: its rows refuse the open.
#pragma once

#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos61040kma {

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS61040KMA", "u3cmos61040kma")
    .Usb3(0x128F, 0x1290, u"U3CMOS61040KMA(USB2.0)")
    .Flags(kIoRow | f::kMono | f::kUsb3 | f::kRaw16 | f::kDdr | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kRes9568x6380).Stills(4).IoLines(4).PixelSize(3.76f).Mosaic(kMono)
    .MaxGain(10000).Exposure(150, 15000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group17::u3cmos61040kma
