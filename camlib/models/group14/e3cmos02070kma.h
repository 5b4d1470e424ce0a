// E3CMOS02070KMA: the monochrome 1920 x 1080 sensor of 2.9 um pixels, read in
// full. Its camera object runs on the Sony CMOS family camera: it opens, and
// it starts with an empty start-up until its sensor's programs are written.
#pragma once

#include "models/group14/model_names.h"

namespace vantrel::group14::e3cmos02070kma {

inline constexpr ResolutionRow kResolutions[] = {{1920, 1080, 126, 1, 1}};
// The line length the camera starts from and its window of 1080 rows.
inline constexpr SonySensor kSensor = BareSony(kResolutions, 1008, 1080);

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS02070KMA", "e3cmos02070kma")
    .Usb3(0x1160, 0x1161, u"E3CMOS02070KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kSt4 | f::kTemperature | f::kRaw12 |
           f::kTriggerSoftware | f::kBlackLevel | f::kDdrAny | f::kCg | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).PixelSize(2.9f).Mosaic(kMono).ConversionGain(1).BlackLevel(1)
    .MaxGain(5000).Exposure(244, 1000000000, 10000).Factory(SonyFactory<kSensor>);
// clang-format on

}  // namespace vantrel::group14::e3cmos02070kma
