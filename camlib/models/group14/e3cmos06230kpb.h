// E3CMOS06230KPB: the colour 3040 x 2048 sensor of 2.4 um pixels, read in
// full and binned by 2, on the camera of e3cmos06230kpa_kpb_kmb_kmc.h.
#pragma once

#include "device/sim_profile.h"
#include "models/group14/e3cmos06230kpa_kpb_kmb_kmc.h"
#include "models/group14/model_names.h"

namespace vantrel::group14::e3cmos06230kpb {

inline constexpr ResolutionRow kResolutions[] = {{3040, 2048, 59, 1, 1}, {1520, 1024, 59, 2, 1}};
// The second revision: a frame of the window's rows and 60, windows at least 40 rows high, the board's thermometer.
inline constexpr Sensor3040Revision kRevision = {&DeviceIoFor(0x11CA), 60, 40, true, false};

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS06230KPB", "e3cmos06230kpb")
    .Usb3(0x11CA, 0x11CB, u"E3CMOS06230KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kSt4 | f::kTemperature | f::kRaw14 | f::kTriggerSoftware |
           f::kBlackLevel | f::kDdrAny | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).PixelSize(2.4f).Mosaic(kRGGB).Colour(kNeutral)
    .MaxGain(5000).Exposure(244, 1000000000, 10000).Factory(Sensor3040RevisionFactory<kRevision>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{230, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS20880KPA: the first board of the cooled 5280 x 3956 line without its cooler: chip 0x1258
    // in board register 0xFFFF, the sensor behind the bridge, the crop at 0xA200 (units of 4)/0xA400,
    // the 68-byte trailer, lines of 36 MHz clocks (0x8000, frame length 0x4000/0x5000).
    Sensor3040BoardProfile<kEntry, kRevision>(),
};
// clang-format on

}  // namespace vantrel::group14::e3cmos06230kpb
