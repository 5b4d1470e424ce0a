// E3CMOS16270KPA: the colour 4640 x 3506 sensor of 3.8 um pixels with
// a fan, read in full and binned by 2 and 3, on the camera's first board
// (e3cmos16270kma_kpa.h): the whole frame of each resolution, no window.
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group14/e3cmos16270kma_kpa.h"
#include "models/group14/model_names.h"

namespace vantrel::group14::e3cmos16270kpa {

inline constexpr ResolutionRow kResolutions[] = {
    {4640, 3506, 23, 1, 1}, {2304, 1750, 43, 2, 1}, {1536, 1168, 48, 3, 1}};
// The wake-up is two writes, only the first's failure ends the start; a
// failing depth program ends it.
inline constexpr group14::Fan4640First kBoard = {&DeviceIoFor(0x1102), false, true};

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS16270KPA", "e3cmos16270kpa")
    .Usb3(0x1102, 0x1103, u"E3CMOS16270KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kUsb3 | f::kSt4 | f::kRaw12 | f::kFan | f::kTriggerSoftware | f::kBlackLevel |
           f::kDdrAny | f::kRaw8)
    .Speed(3, 3).Resolutions(kResolutions).Fan(1).PixelSize(3.8f).Mosaic(kBGGR).Colour(kNeutral)
    .MaxGain(2000).Exposure(244, 1000000000, 10000).Factory(group14::Fan4640FirstFactory<kBoard>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{120, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS16270KMC and E3CMOS16270KPC, its third board: the cooled line's later generation (the
    // crop in fours, lines of 54 MHz clocks in 0x4200, frame length 0x4000/0x4100, the long
    // readout's footer in 0xE200/0xE400); the mono camera reads no version word at its open and
    // always takes 20 bytes after the image, the colour one 68 from version word 0x0300.
    Fan4640FirstProfile<kEntry>().SensorWordShutter(0x0057, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group14::e3cmos16270kpa
