// U3CMOS00500KMA: the 800 x 620 sensor; monochrome, 9 um pixels. Its camera
// object is not built yet: its rows refuse the open.
#pragma once

#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos00500kma {

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS00500KMA", "u3cmos00500kma")
    .Usb3(0x1264, 0x1265, u"U3CMOS00500KMA(USB2.0)")
    .Flags(kIoRow | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kVariantAny | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kRes800x620).IoLines(4).PixelSize(9.0f).Mosaic(kMono)
    .MaxGain(5000).Exposure(6, 15000000, 2000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group17::u3cmos00500kma
