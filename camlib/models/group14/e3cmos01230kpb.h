// E3CMOS01230KPB: the colour 1280 x 960 sensor of 3.75 um pixels, read in
// full and binned by 2. Its camera object runs on the Sony CMOS family
// camera: it opens, and it starts with an empty start-up until its sensor's
// programs are written.
#pragma once

#include "models/group14/model_names.h"

namespace vantrel::group14::e3cmos01230kpb {

inline constexpr ResolutionRow kResolutions[] = {{1280, 960, 150, 1, 1}, {640, 480, 240, 2, 1}};
// The line length the camera starts from and its window of 960 rows.
inline constexpr SonySensor kSensor = BareSony(kResolutions, 1008, 960);

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS01230KPB", "e3cmos01230kpb")
    .Usb3(0x1162, 0x1163, u"E3CMOS01230KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kBinSkip | f::kUsb3 | f::kSt4 | f::kTemperature | f::kRaw12 |
           f::kTriggerSoftware | f::kBlackLevel | f::kDdrAny | f::kCg | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).PixelSize(3.75f).Mosaic(kRGGB).Skipping().ConversionGain(1)
    .Colour(kNeutral).MaxGain(5000).Exposure(105, 1000000000, 10000).Factory(SonyFactory<kSensor>);
// clang-format on

}  // namespace vantrel::group14::e3cmos01230kpb
