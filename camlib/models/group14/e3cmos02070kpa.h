// E3CMOS02070KPA: the colour 1920 x 1080 sensor of 2.9 um pixels, read in
// full. Its camera object runs on the Sony CMOS family camera: it opens, and
// it starts with an empty start-up until its sensor's programs are written.
#pragma once

#include "models/group14/model_names.h"

namespace vantrel::group14::e3cmos02070kpa {

inline constexpr ResolutionRow kResolutions[] = {{1920, 1080, 126, 1, 1}};
// The line length the camera starts from and its window of 1080 rows.
inline constexpr SonySensor kSensor = BareSony(kResolutions, 1008, 1080);

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS02070KPA", "e3cmos02070kpa")
    .Usb3(0x115E, 0x115F, u"E3CMOS02070KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kSt4 | f::kTemperature | f::kRaw12 | f::kTriggerSoftware |
           f::kBlackLevel | f::kDdrAny | f::kCg | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).PixelSize(2.9f).Mosaic(kRGGB).ConversionGain(1).Colour(kNeutral)
    .MaxGain(5000).Exposure(244, 1000000000, 10000).Factory(SonyFactory<kSensor>);
// clang-format on

}  // namespace vantrel::group14::e3cmos02070kpa
