// E3CMOS20880KPA: the colour 5280 x 3956 sensor of 3.3 um pixels with a fan
// and frame memory, read in 5280 x 3956, 3952 x 3952 and binned by 2, 3 and
// 9. Its camera object runs on the Sony CMOS family camera: it opens, and it
// starts with an empty start-up until its sensor's programs are written.
#pragma once

#include "models/group14/model_names.h"

namespace vantrel::group14::e3cmos20880kpa {

inline constexpr ResolutionRow kResolutions[] = {{5280, 3956, 18, 1, 1},
                                                 {3952, 3952, 18, 1, 1},
                                                 {2640, 1978, 18, 2, 1},
                                                 {1760, 1318, 75, 3, 1},
                                                 {584, 440, 215, 9, 1}};
// The line length the camera starts from and its window of 3956 rows.
inline constexpr SonySensor kSensor = BareSony(kResolutions, 1000, 3956);

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS20880KPA", "e3cmos20880kpa")
    .Usb3(0x12CD, 0x12CE, u"E3CMOS20880KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kSt4 | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTriggerSoftware | f::kTriggerSingle | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8)
    .Speed(3, 3).Resolutions(kResolutions).Fan(1).PixelSize(3.3f).Mosaic(kRGGB).ConversionGain(1).Colour(kNeutral)
    .MaxGain(2000).Exposure(100, 1000000000, 10000).Factory(SonyFactory<kSensor>);
// clang-format on

}  // namespace vantrel::group14::e3cmos20880kpa
