// ATR3CMOS16270KMB (atr3cmos16270kmb): the 4632 x 3506 CMOS sensor on the
// first cooled board revision; monochrome, 3.8 um pixels. Speeds 0 to 3 on
// the first boards' shared line table; the camera of cooled_1200_first.h
// runs it.
#pragma once

#include "device/sim_profile.h"
#include "models/common/cooled_1200_first.h"
#include "models/core/sim_boards.h"
#include "models/group18/model_names.h"

namespace vantrel::group18::atr3cmos16270kmb {

// The depth change waits 50 ms; the start goes on past a failing run-in.
inline constexpr Cooled1200FirstDesc kDesc = {&sensor1200::kFirstBoardLines, 50, false};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS16270KMB", "atr3cmos16270kmb")
    .Usb3(0x1064, 0x1068, u"ATR3CMOS16270KMB(USB2.0)")
    .Flags(kCooledRow | f::kMono).Speed(3, 3).Resolutions(kRes4632x3506).Fan(1).PixelSize(3.8f).Mosaic(kMono)
    .Tec(true, 61).MaxGain(2000).Exposure(150, 1000000000, 10000).Factory(Cooled1200FirstFactory<kDesc>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{190, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS16270KMB and ATR3CMOS16270KPB, first cooled board: chip 0x1200 in board register 0xFFFF,
    // the 4632 x 3506 sensor behind the bridge, the crop at 0xA200 (units of 8 in full resolution, 6
    // binned, by the bin mode 0x2000)/0xA400 without leading rows, 4 bytes after each frame, lines of
    // 58.893 MHz (0x4A00, frame length 0x4000/0x4100), the first cooled board's cooler.
    SonyBoardProfile(0x1064, 0x1068).Chip(simchip::kBoard, 0xFFFF, 0x1200).Sensor(4632, 3506, true, 12).Trailer(4)
        .Crop(0xA200, 0xA400, 8).CropUnitsByMode(0x2000, kUnits866).Timing(58893, 0x4A00, 0x4000, 0x4100)
        .Cooled(Cooling::kFirstBoard).SensorWordShutter(0x0057, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group18::atr3cmos16270kmb
