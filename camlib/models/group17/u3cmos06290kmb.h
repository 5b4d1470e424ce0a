// U3CMOS06290KMB: the 3072 x 2048 sensor on the I2C bus; monochrome, 2.4 um
// pixels. Its camera object is not built yet: its rows refuse the open.
#pragma once

#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos06290kmb {

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS06290KMB", "u3cmos06290kmb")
    .Usb3(0x1223, 0x1224, u"U3CMOS06290KMB(USB2.0)")
    .Flags(kIoRow | f::kMono | f::kUsb3 | f::kRaw12 | f::kDdr | f::kPreciseFrameRate | f::kLensPorts)
    .Speed(9, 9).Resolutions(kRes3072x2048).IoLines(4).PixelSize(2.4f).Mosaic(kMono)
    .MaxGain(5000).Exposure(17, 60000000, 2000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group17::u3cmos06290kmb
