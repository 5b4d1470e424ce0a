// U3CMOS06290KMA: the 3072 x 2048 sensor with frame memory; monochrome, 2.4
// um pixels. Its camera object is not built yet: its rows refuse the open.
#pragma once

#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos06290kma {

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS06290KMA", "u3cmos06290kma")
    .Usb3(0x1268, 0x1269, u"U3CMOS06290KMA(USB2.0)")
    .Flags(kIoRow | f::kMono | f::kUsb3 | f::kRaw12 | f::kDdr | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kRes3072x2048).IoLines(3).PixelSize(2.4f).Mosaic(kMono)
    .MaxGain(5000).Exposure(17, 15000000, 2000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group17::u3cmos06290kma
