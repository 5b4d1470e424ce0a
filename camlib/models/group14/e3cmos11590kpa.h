// E3CMOS11590KPA: the colour 4128 x 2808 sensor of 4.63 um pixels with a fan
// and frame memory, read in 4128 x 2808, 4096 x 2160 and binned by 2 and 3.
// Its camera object runs on the Sony CMOS family camera: it opens, and it
// starts with an empty start-up until its sensor's programs are written.
#pragma once

#include "models/group14/model_names.h"

namespace vantrel::group14::e3cmos11590kpa {

inline constexpr ResolutionRow kResolutions[] = {
    {4128, 2808, 33, 1, 1}, {4096, 2160, 38, 1, 1}, {2048, 1080, 65, 2, 1}, {1360, 720, 96, 3, 1}};
// The line length the camera starts from and its window of 2808 rows.
inline constexpr SonySensor kSensor = BareSony(kResolutions, 2320, 2808);

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS11590KPA", "e3cmos11590kpa")
    .Usb3(0x121E, 0x121F, u"E3CMOS11590KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kSt4 | f::kTemperature | f::kRaw14 | f::kFan |
           f::kTriggerSoftware | f::kTriggerSingle | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Stills(4).Fan(1).PixelSize(4.63f).Mosaic(kRGGB).ConversionGain(1)
    .Colour(kNeutral).MaxGain(16000).Exposure(100, 1000000000, 10000).Factory(SonyFactory<kSensor>);
// clang-format on

}  // namespace vantrel::group14::e3cmos11590kpa
