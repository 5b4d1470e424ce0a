// E3CMOS02070KPB: the colour 1920 x 1080 sensor of chip 0x385A (3.75 um
// pixels), read in full, on the 1920 x 1080 cameras' camera
// (e3cmos02070kpa_kpb.h): the gain in tenths of a dB inside the hold, the
// short start-up, the window from 0x3038, the crop from row 17, at least
// 400 x 304.
#pragma once

#include "device/sim_profile.h"
#include "models/group14/e3cmos02070kpa_kpb.h"
#include "models/group14/model_names.h"

namespace vantrel::group14::e3cmos02070kpb {

inline constexpr ResolutionRow kResolutions[] = {{1920, 1080, 126, 1, 1}};
inline constexpr Full1080Hold kCamera = {
    &DeviceIoFor(0x117A), true, true, 0x3038, 17, {8, 2, kAllResolutions, 1920, 1080, 400, 304, false}};

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS02070KPB", "e3cmos02070kpb")
    .Usb3(0x117A, 0x117B, u"E3CMOS02070KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kSt4 | f::kTemperature | f::kRaw12 | f::kTriggerSoftware |
           f::kBlackLevel | f::kDdrAny | f::kCg | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).PixelSize(3.75f).Mosaic(kRGGB).ConversionGain(1).Colour(kNeutral)
    .MaxGain(5000).Exposure(244, 1000000000, 10000).Factory(Full1080Factory<kCamera>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{310, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS00390KPC and E3CMOS00390KMC: from their description, the sensor on the board's I2C
    // master, the crop in units of 4 pixels.
    Full1080BoardProfile<kEntry, kCamera>(),
};
// clang-format on

}  // namespace vantrel::group14::e3cmos02070kpb
