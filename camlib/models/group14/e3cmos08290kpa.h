// E3CMOS08290KPA: the colour 3840 x 2160 sensor of 2.9 um pixels with a fan
// and frame memory, read in full and binned by 2. Its camera object runs on
// the Sony CMOS family camera: it opens, and it starts with an empty start-up
// until its sensor's programs are written.
#pragma once

#include "models/group14/model_names.h"

namespace vantrel::group14::e3cmos08290kpa {

inline constexpr ResolutionRow kResolutions[] = {{3840, 2160, 43, 1, 1}, {1920, 1080, 62, 2, 1}};
// The line length the camera starts from and its window of 2160 rows.
inline constexpr SonySensor kSensor = BareSony(kResolutions, 1000, 2160);

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS08290KPA", "e3cmos08290kpa")
    .Usb3(0x1302, 0x1303, u"E3CMOS08290KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kSt4 | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTriggerSoftware | f::kTriggerSingle | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Fan(1).PixelSize(2.9f).Mosaic(kRGGB).Colour(kNeutral)
    .MaxGain(15000).Exposure(100, 3600000000, 10000).Factory(SonyFactory<kSensor>);
// clang-format on

}  // namespace vantrel::group14::e3cmos08290kpa
