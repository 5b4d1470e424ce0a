// E3CMOS00390KPC: the colour 720 x 540 sensor of 6.9 um pixels, read in full.
// Its camera object runs on the Sony CMOS family camera: it opens, and it
// starts with an empty start-up until its sensor's programs are written.
#pragma once

#include "models/group14/model_names.h"

namespace vantrel::group14::e3cmos00390kpc {

inline constexpr ResolutionRow kResolutions[] = {{720, 540, 520, 1, 1}};
// The line length the camera starts from and its window of 540 rows.
inline constexpr SonySensor kSensor = BareSony(kResolutions, 246, 540);

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS00390KPC", "e3cmos00390kpc")
    .Usb3(0x1176, 0x1177, u"E3CMOS00390KPC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kSt4 | f::kTemperature | f::kRaw12 | f::kTriggerSoftware |
           f::kBlackLevel | f::kDdrAny | f::kRaw8 | f::kVariantAny)
    .Speed(2, 2).Resolutions(kResolutions).PixelSize(6.9f).Mosaic(kRGGB).Colour(kNeutral)
    .MaxGain(5000).Exposure(100, 1000000000, 1000).Factory(SonyFactory<kSensor>);
// clang-format on

}  // namespace vantrel::group14::e3cmos00390kpc
