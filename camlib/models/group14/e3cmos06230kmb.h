// E3CMOS06230KMB: the monochrome 3040 x 2048 sensor of 2.4 um pixels, read in
// full and binned by 2. Its camera object runs on the Sony CMOS family
// camera: it opens, and it starts with an empty start-up until its sensor's
// programs are written.
#pragma once

#include "models/group14/model_names.h"

namespace vantrel::group14::e3cmos06230kmb {

inline constexpr ResolutionRow kResolutions[] = {{3040, 2048, 59, 1, 1}, {1520, 1024, 59, 2, 1}};
// The line length the camera starts from and its window of 2048 rows.
inline constexpr SonySensor kSensor = BareSony(kResolutions, 1008, 2048);

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS06230KMB", "e3cmos06230kmb")
    .Usb3(0x115C, 0x115D, u"E3CMOS06230KMB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kSt4 | f::kRaw14 | f::kTriggerSoftware |
           f::kBlackLevel | f::kDdrAny | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).PixelSize(2.4f).Mosaic(kMono).BlackLevel(1)
    .MaxGain(5000).Exposure(244, 1000000000, 10000).Factory(SonyFactory<kSensor>);
// clang-format on

}  // namespace vantrel::group14::e3cmos06230kmb
