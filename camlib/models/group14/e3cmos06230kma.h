// E3CMOS06230KMA: the monochrome 3040 x 2048 sensor of 2.4 um pixels with a
// fan, read in full and binned by 2. Its camera object runs on the Sony CMOS
// family camera: it opens, and it starts with an empty start-up until its
// sensor's programs are written.
#pragma once

#include "models/group14/model_names.h"

namespace vantrel::group14::e3cmos06230kma {

inline constexpr ResolutionRow kResolutions[] = {{3040, 2048, 35, 1, 1}, {1520, 1024, 51, 2, 1}};
// The line length the camera starts from and its window of 2048 rows.
inline constexpr SonySensor kSensor = BareSony(kResolutions, 1008, 2048);

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS06230KMA", "e3cmos06230kma")
    .Usb3(0x10F6, 0x10F7, u"E3CMOS06230KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kSt4 | f::kRaw14 | f::kFan |
           f::kTriggerSoftware | f::kBlackLevel | f::kDdrAny | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Fan(1).PixelSize(2.4f).Mosaic(kMono).BlackLevel(1)
    .MaxGain(5000).Exposure(244, 1000000000, 10000).Factory(SonyFactory<kSensor>);
// clang-format on

}  // namespace vantrel::group14::e3cmos06230kma
