// E3CMOS02070KMA: the monochrome twin of E3CMOS02070KPA (chip 0x290A, 2.9
// um pixels, read in full), its camera and programs the same.
#pragma once

#include "device/sim_profile.h"
#include "models/group14/e3cmos02070kpa.h"
#include "models/group14/e3cmos02070kpa_kpb.h"
#include "models/group14/model_names.h"

namespace vantrel::group14::e3cmos02070kma {

inline constexpr ResolutionRow kResolutions[] = {{1920, 1080, 126, 1, 1}};
static_assert(DeviceIoFor(0x1160).open.id == e3cmos02070kpa::kCamera.io->open.id &&
                  DeviceIoFor(0x1160).form == e3cmos02070kpa::kCamera.io->form,
              "the mono twin opens and reads as the colour camera");

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS02070KMA", "e3cmos02070kma")
    .Usb3(0x1160, 0x1161, u"E3CMOS02070KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kSt4 | f::kTemperature | f::kRaw12 |
           f::kTriggerSoftware | f::kBlackLevel | f::kDdrAny | f::kCg | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).PixelSize(2.9f).Mosaic(kMono).ConversionGain(1).BlackLevel(1)
    .MaxGain(5000).Exposure(244, 1000000000, 10000).Factory(Full1080Factory<e3cmos02070kpa::kCamera>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{300, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS00390KPC and E3CMOS00390KMC: from their description, the sensor on the board's I2C
    // master, the crop in units of 4 pixels.
    Full1080BoardProfile<kEntry, vantrel::group14::e3cmos02070kpa::kCamera>(),
};
// clang-format on

}  // namespace vantrel::group14::e3cmos02070kma
