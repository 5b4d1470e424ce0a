// E3CMOS19850KPB: the colour 5440 x 3648 sensor of 2.4 um pixels with a fan,
// read in 5440 x 3648, 4080 x 2160 and binned by 2 and 3, on the camera's
// second board (e3cmos19850kma_kpb.h).
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group14/e3cmos19850kma_kpb.h"
#include "models/group14/model_names.h"

namespace vantrel::group14::e3cmos19850kpb {

inline constexpr ResolutionRow kResolutions[] = {
    {5440, 3648, 18, 1, 1}, {4080, 2160, 40, 1, 1}, {2736, 1824, 48, 2, 1}, {1824, 1216, 60, 3, 1}};
inline constexpr group14::Fan5440Second kBoard = {&DeviceIoFor(0x11A2)};

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS19850KPB", "e3cmos19850kpb")
    .Usb3(0x11A2, 0x11A3, u"E3CMOS19850KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kSt4 | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTriggerSoftware | f::kBlackLevel | f::kDdrAny | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Stills(4).Fan(2).PixelSize(2.4f).Mosaic(kRGGB).Colour(kNeutral)
    .MaxGain(5000).Exposure(264, 1000000000, 10000).Factory(group14::Fan5440SecondFactory<kBoard>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{190, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS19850KPA: E3CMOS20000KPA's gated board, its chip in 0xFFFF.
    Fan5440SecondProfile<kEntry>().SensorShutter(0x000B, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group14::e3cmos19850kpb
