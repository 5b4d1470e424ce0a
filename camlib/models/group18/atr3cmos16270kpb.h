// ATR3CMOS16270KPB (atr3cmos16270kpb): the 4632 x 3506 CMOS sensor on the
// first cooled board revision; colour, 3.8 um pixels. Speeds 0 to 2 on a
// line table of its own; the camera of cooled_1200_first.h runs it.
#pragma once

#include "device/sim_profile.h"
#include "models/common/cooled_1200_first.h"
#include "models/core/sim_boards.h"
#include "models/group18/model_names.h"

namespace vantrel::group18::atr3cmos16270kpb {

// Line lengths by [USB 3][speed][resolution 0 at high depth, at 8 bits, 1,
// 2]; speed 3 and above take 6440.
inline constexpr sensor1200::FirstLineTable kLines = {
    3,
    {{{11100, 12960, 7200, 3840}, {8340, 9720, 4800, 3120}, {6600, 7764, 3600, 2580}, {}},
     {{6400, 7800, 2832, 1932}, {3220, 3900, 2280, 1500}, {2120, 2580, 1920, 1272}, {}}},
    0};
// The depth change waits 100 ms; the start stops at a failing run-in.
inline constexpr Cooled1200FirstDesc kDesc = {&kLines, 100, true};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS16270KPB", "atr3cmos16270kpb")
    .Usb3(0x1063, 0x1067, u"ATR3CMOS16270KPB(USB2.0)")
    .Flags(kCooledRow).Speed(2, 2).Resolutions(kRes4632x3506).Fan(1).PixelSize(3.8f).Mosaic(kBGGR).Curve()
    .Tec(true, 61).Colour(kNeutral).MaxGain(2000).Exposure(150, 1000000000, 10000)
    .Factory(Cooled1200FirstFactory<kDesc>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{210, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS16270KMB and ATR3CMOS16270KPB, first cooled board: chip 0x1200 in board register 0xFFFF,
    // the 4632 x 3506 sensor behind the bridge, the crop at 0xA200 (units of 8 in full resolution, 6
    // binned, by the bin mode 0x2000)/0xA400 without leading rows, 4 bytes after each frame, lines of
    // 58.893 MHz (0x4A00, frame length 0x4000/0x4100), the first cooled board's cooler.
    SonyBoardProfile(0x1063, 0x1067).Chip(simchip::kBoard, 0xFFFF, 0x1200).Sensor(4632, 3506, false, 12).Trailer(4)
        .Crop(0xA200, 0xA400, 8).CropUnitsByMode(0x2000, kUnits866).Timing(58893, 0x4A00, 0x4000, 0x4100)
        .Cooled(Cooling::kFirstBoard).SensorWordShutter(0x0057, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group18::atr3cmos16270kpb
