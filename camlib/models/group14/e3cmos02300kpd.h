// E3CMOS02300KPD: the colour 1920 x 1200 sensor of 3.75 um pixels with a fan,
// read in full and binned by 2. Its camera object runs on the Sony CMOS
// family camera: it opens, and it starts with an empty start-up until its
// sensor's programs are written.
#pragma once

#include "models/group14/model_names.h"

namespace vantrel::group14::e3cmos02300kpd {

inline constexpr ResolutionRow kResolutions[] = {{1920, 1200, 30, 1, 1}, {960, 600, 65, 2, 1}};
// The line length the camera starts from.
inline constexpr SonySensor kSensor = BareSony(kResolutions, 3750);

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS02300KPD", "e3cmos02300kpd")
    .Usb3(0x11C2, 0x11C3, u"E3CMOS02300KPD(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kSt4 | f::kRaw12 | f::kFan | f::kTriggerSoftware |
           f::kBlackLevel | f::kDdrAny | f::kRaw8)
    .Speed(2, 1).Resolutions(kResolutions).Fan(1).PixelSize(3.75f).Mosaic(kGRBG).Colour(kNeutral)
    .MaxGain(5000).Exposure(25, 1000000000, 94000).Factory(SonyFactory<kSensor>);
// clang-format on

}  // namespace vantrel::group14::e3cmos02300kpd
