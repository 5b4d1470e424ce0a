// E3CMOS19850KMC: the monochrome 5440 x 3648 sensor of 2.4 um pixels with a
// fan and frame memory, read in 5440 x 3648, 4096 x 2160 and binned by 2 and
// 3. Its camera object runs on the Sony CMOS family camera: it opens, and it
// starts with an empty start-up until its sensor's programs are written.
#pragma once

#include "models/group14/model_names.h"

namespace vantrel::group14::e3cmos19850kmc {

inline constexpr ResolutionRow kResolutions[] = {
    {5440, 3648, 18, 1, 1}, {4096, 2160, 40, 1, 1}, {2736, 1824, 48, 2, 1}, {1824, 1216, 60, 3, 1}};
// The line length the camera starts from and its window of 3728 rows.
inline constexpr SonySensor kSensor = BareSony(kResolutions, 2320, 3728);

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS19850KMC", "e3cmos19850kmc")
    .Usb3(0x1497, 0x1498, u"E3CMOS19850KMC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kSt4 | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTriggerSoftware | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Fan(1).PixelSize(2.4f).Mosaic(kMono).BlackLevel(1)
    .MaxGain(5000).Exposure(264, 1000000000, 10000).Factory(SonyFactory<kSensor>);
// clang-format on

}  // namespace vantrel::group14::e3cmos19850kmc
