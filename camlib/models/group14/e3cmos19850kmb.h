// E3CMOS19850KMB: the monochrome 5440 x 3648 sensor of 2.4 um pixels with a
// fan and frame memory, read in 5440 x 3648, 4096 x 2160 and binned by 2 and
// 3, on the camera's third board (e3cmos19850kmb_kpc.h).
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group14/e3cmos19850kmb_kpc.h"
#include "models/group14/model_names.h"

namespace vantrel::group14::e3cmos19850kmb {

inline constexpr ResolutionRow kResolutions[] = {
    {5440, 3648, 18, 1, 1}, {4096, 2160, 40, 1, 1}, {2736, 1824, 48, 2, 1}, {1824, 1216, 60, 3, 1}};
inline constexpr group14::Fan5440Third kBoard = {&DeviceIoFor(0x11EC), false};

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS19850KMB", "e3cmos19850kmb")
    .Usb3(0x11EC, 0x11ED, u"E3CMOS19850KMB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kSt4 | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTriggerSoftware | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kRaw8)
    .Speed(3, 3).Resolutions(kResolutions).Stills(4).Fan(2).PixelSize(2.4f).Mosaic(kMono).BlackLevel(1)
    .MaxGain(5000).Exposure(264, 1000000000, 10000).Factory(group14::Fan5440ThirdFactory<kBoard>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{160, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS16270KMC and E3CMOS16270KPC, its third board: the cooled line's later generation (the
    // crop in fours, lines of 54 MHz clocks in 0x4200, frame length 0x4000/0x4100, the long
    // readout's footer in 0xE200/0xE400); the mono camera reads no version word at its open and
    // always takes 20 bytes after the image, the colour one 68 from version word 0x0300.
    Fan5440ThirdProfile<kEntry>().SensorShutter(0x000B, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group14::e3cmos19850kmb
