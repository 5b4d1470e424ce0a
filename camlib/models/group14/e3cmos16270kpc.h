// E3CMOS16270KPC: the colour 4640 x 3506 sensor of 3.8 um pixels with a fan
// and frame memory, read in full and binned by 2 and 3. It is the third board
// of the fan-cooled 4640 x 3506 camera (fan_4640_boards.h).
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group14/fan_4640_boards.h"
#include "models/group14/model_names.h"

namespace vantrel::group14::e3cmos16270kpc {

inline constexpr ResolutionRow kResolutions[] = {
    {4640, 3506, 19, 1, 1}, {2304, 1750, 30, 2, 1}, {1536, 1160, 40, 3, 1}};
inline constexpr Sensor1200Desc kDesc = Fan4640Third(false);

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS16270KPC", "e3cmos16270kpc")
    .Usb3(0x1213, 0x1214, u"E3CMOS16270KPC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kSt4 | f::kRaw12 | f::kFan | f::kTriggerSoftware |
           f::kTriggerSingle | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kRaw8)
    .Speed(3, 3).Resolutions(kResolutions).Fan(1).PixelSize(3.8f).Mosaic(kBGGR).FrameBytes(32849024)
    .Colour(kNeutral).MaxGain(3000).Exposure(150, 3600000000, 10000).Factory(Sensor1200Factory<kDesc>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{140, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS16270KMC and E3CMOS16270KPC, its third board: the cooled line's later generation (the
    // crop in fours, lines of 54 MHz clocks in 0x4200, frame length 0x4000/0x4100, the long
    // readout's footer in 0xE200/0xE400); the mono camera reads no version word at its open and
    // always takes 20 bytes after the image, the colour one 68 from version word 0x0300.
    SonyBoardProfile(0x1213, 0x1214).Chip(simchip::kBoard, 0xFFFF, 0x1200).VersionWord(0xFEFF, 0x0300)
        .Sensor(4640, 3506, false, 12).Trailer(68).Crop(0xA200, 0xA400, 4).Timing(54000, 0x4200, 0x4000, 0x4100)
        .LongReadout(0xB600, 10, 0xE200, 0xE400).SensorWordShutter(0x0057, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group14::e3cmos16270kpc
