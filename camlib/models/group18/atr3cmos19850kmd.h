// ATR3CMOS19850KMD (atr3cmos19850kmd): the 5440 x 3648 Sony sensor on the
// first cooled board revision; monochrome, 2.4 um pixels. Read in full, in
// the 4096 x 2160 crop or binned by 2 and 3, one request a register;
// single frames past 5 s take the sensor's long readout. The family camera
// of cooled_5440_desc.h runs it on ATR3CMOS19850KMA's board body.
#pragma once

#include "device/sim_profile.h"
#include "models/common/cooled_5440_desc.h"
#include "models/core/sim_boards.h"
#include "models/group18/model_names.h"

namespace vantrel::group18::atr3cmos19850kmd {

inline constexpr Cooled5440Desc kDesc = {false, false, false, false, true};

inline constexpr ResolutionRow kResolutions[] = {
    {5440, 3648, 17, 1, 1}, {4096, 2160, 40, 1, 1}, {2736, 1824, 50, 2, 1}, {1824, 1216, 60, 3, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS19850KMD", "atr3cmos19850kmd")
    .Usb3(0x11EE, 0x11EF, u"ATR3CMOS19850KMD(USB2.0)")
    .Flags(kCooledRow | f::kMono | f::kTriggerSingle | f::kDdr).Speed(3, 3).Resolutions(kResolutions).Stills(4)
    .Fan(1).PixelSize(2.4f).Mosaic(kMono).Tec(true, 61).MaxGain(5000).Exposure(100, 3600000000, 10000)
    .Factory(Cooled5440Factory<kDesc>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{240, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS19850KMD and ATR3CMOS19850KPD: ATR3CMOS19850KMA's first board generation (chip 0x230B in
    // 0xFFFF, the crop at 0xA200/0xA400, lines of 48 MHz) with 20 bytes after each frame and the first
    // cooled board's cooler (TEC behind 0x2700, target 0x2600, temperature 0x6000).
    SonyBoardProfile(0x11EE, 0x11EF).Chip(simchip::kBoard, 0xFFFF, 0x230B).Sensor(5440, 3648, true, 12).Trailer(20)
        .Crop(0xA200, 0xA400, 4).Timing(48000, 0x8000, 0x4000, 0x5000).Cooled(Cooling::kFirstBoard).SensorShutter(0x000B, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group18::atr3cmos19850kmd
