// E3CMOS16270KMA: the monochrome 4640 x 3506 sensor of 3.8 um pixels with
// a fan, read in full and binned by 2 and 3, on the camera's first board
// (e3cmos16270kma_kpa.h): the whole frame of each resolution, no window.
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group14/e3cmos16270kma_kpa.h"
#include "models/group14/model_names.h"

namespace vantrel::group14::e3cmos16270kma {

inline constexpr ResolutionRow kResolutions[] = {
    {4640, 3506, 23, 1, 1}, {2304, 1750, 43, 2, 1}, {1536, 1168, 48, 3, 1}};
// The wake-up is one program; a failing depth program does not end the start.
inline constexpr group14::Fan4640First kBoard = {&DeviceIoFor(0x1104), true, false};

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS16270KMA", "e3cmos16270kma")
    .Usb3(0x1104, 0x1105, u"E3CMOS16270KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kMono | f::kUsb3 | f::kSt4 | f::kRaw12 | f::kFan | f::kTriggerSoftware | f::kBlackLevel |
           f::kDdrAny | f::kRaw8)
    .Speed(3, 3).Resolutions(kResolutions).Fan(1).PixelSize(3.8f).Mosaic(kMono).BlackLevel(1)
    .MaxGain(2000).Exposure(244, 1000000000, 10000).Factory(group14::Fan4640FirstFactory<kBoard>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{90, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS10300KPA and E3CMOS11590KPA: the 0x294A sensor's first board without a cooler, its
    // version word (0x0102) read only on request, 12 bytes after each frame.
    Fan4640FirstProfile<kEntry>().SensorWordShutter(0x0057, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group14::e3cmos16270kma
