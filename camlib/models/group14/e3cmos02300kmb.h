// E3CMOS02300KMB: the monochrome 1920 x 1200 sensor of 5.86 um pixels with a
// fan, read in full. Its camera object runs on the Sony CMOS family camera:
// it opens, and it starts with an empty start-up until its sensor's programs
// are written.
#pragma once

#include "models/group14/model_names.h"

namespace vantrel::group14::e3cmos02300kmb {

inline constexpr ResolutionRow kResolutions[] = {{1920, 1200, 160, 1, 1}};
// The line length the camera starts from and its window of 1200 rows.
inline constexpr SonySensor kSensor = BareSony(kResolutions, 1500, 1200);

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS02300KMB", "e3cmos02300kmb")
    .Usb3(0x119C, 0x119D, u"E3CMOS02300KMB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kSt4 | f::kRaw12 | f::kFan |
           f::kTriggerSoftware | f::kBlackLevel | f::kDdrAny | f::kRaw8 | f::kVariantAny)
    .Speed(2, 2).Resolutions(kResolutions).Fan(1).PixelSize(5.86f).Mosaic(kMono).BlackLevel(1)
    .MaxGain(5000).Exposure(25, 1000000000, 10000).Factory(SonyFactory<kSensor>);
// clang-format on

}  // namespace vantrel::group14::e3cmos02300kmb
