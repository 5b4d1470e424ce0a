// E3CMOS08290KPB: the colour 3840 x 2160 sensor of 2.9 um pixels with a fan
// and frame memory, read in full and binned by 2. Its camera object runs on
// the Sony CMOS family camera: it opens, and it starts with an empty start-up
// until its sensor's programs are written.
#pragma once

#include "models/group14/model_names.h"

namespace vantrel::group14::e3cmos08290kpb {

inline constexpr ResolutionRow kResolutions[] = {{3840, 2160, 47, 1, 1}, {1920, 1080, 60, 2, 1}};
// The line length the camera starts from and its window of 2250 rows.
inline constexpr SonySensor kSensor = BareSony(kResolutions, 1000, 2250);

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS08290KPB", "e3cmos08290kpb")
    .Usb3(0x146F, 0x1470, u"E3CMOS08290KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kSt4 | f::kTemperature | f::kRaw16 | f::kFan |
           f::kTriggerSoftware | f::kTriggerSingle | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 |
           f::kCgHdr | f::kLensPorts)
    .Speed(2, 2).Resolutions(kResolutions).Fan(1).PixelSize(2.9f).Mosaic(kRGGB).ConversionGain(1).Colour(kNeutral)
    .MaxGain(15000).Exposure(100, 3600000000, 10000).Factory(SonyFactory<kSensor>);
// clang-format on

}  // namespace vantrel::group14::e3cmos08290kpb
