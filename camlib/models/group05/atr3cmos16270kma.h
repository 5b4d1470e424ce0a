// ATR3CMOS16270KMA: the monochrome cooled camera of the 4640 x 3506 sensor,
// on the first board generation and, registered under the same name, on the
// later one (its own register map, packet layout and 68-byte trailer from
// board version 0x300). Both take exposures past 5 s in the long readout.
// The description and the two catalogue entries.
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group05/model_names.h"
#include "models/sonycmos/sensor_1200_desc.h"

namespace vantrel::group05::atr3cmos16270kma {

inline constexpr Sensor1200Desc kFirst = {false, false};
inline constexpr Sensor1200Desc kLater = {true, true};

inline constexpr Model kEntry =
    Cmos1627(Model(u"ATR3CMOS16270KMA", "atr3cmos16270kma").Usb3(0x106D, 0x1076, u"ATR3CMOS16270KMA(USB2.0)"))
        .Flags(k1627)
        .Mosaic(kMono)
        .BlackLevel(1)
        .Factory(Sensor1200Factory<kFirst>);
inline constexpr Model kEntryR2 =
    Cmos1627(Model(u"ATR3CMOS16270KMA", "atr3cmos16270kma_r2").Usb3(0x11F6, 0x11F7, u"ATR3CMOS16270KMA(USB2.0)"))
        .Flags(k1627 | f::kDdr)
        .Mosaic(kMono)
        .BlackLevel(1)
        .Factory(Sensor1200Factory<kLater>);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{220, kEntry}, {230, kEntryR2}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS16270KMA and ATR3CMOS16270KPA, first board generation: chip 0x1200 in board register
    // 0xFFFF, the 4640 x 3506 sensor behind the bridge, the crop at 0xA200 (units of 8 in full
    // resolution, 6 binned, by the bin mode 0x2000)/0xA400 whose rows include 20 leading ones, 4
    // bytes after each frame, lines of 53.539 MHz clocks (0x8000, frame length 0x4000/0x5000);
    // the long readout while 0xB600 is 1, its footer in the byte after the image; its FPGA writes
    // (request 0x0D) come plain; the first cooled board revision's cooler (the woken 0x6000).
    SonyBoardProfile(0x106D, 0x1076).Chip(simchip::kBoard, 0xFFFF, 0x1200).VersionWord(0xFEFF, 0x0120)
        .Sensor(4640, 3506, true, 12).Trailer(4).Crop(0xA200, 0xA400, 8).CropUnitsByMode(0x2000, kUnits866)
        .Timing(53539, 0x8000, 0x4000, 0x5000).LongReadout(0xB600, 16).PlainFpgaWrites().SensorWordShutter(0x0057, {true, 0})
        .Cooled(Cooling::kFirstBoard),
    // The same on the later generation: the version word 0x0300 in 0xFEFF (68-byte trailers), the
    // crop in units of 4, lines of 54 MHz clocks (0x4200, frame length 0x4000/0x4100), the long
    // readout's footer in board registers 0xE200 and 0xE400.
    SonyBoardProfile(0x11F6, 0x11F7).Chip(simchip::kBoard, 0xFFFF, 0x1200).VersionWord(0xFEFF, 0x0300)
        .Sensor(4640, 3506, true, 12).Trailer(68).Crop(0xA200, 0xA400, 4).Timing(54000, 0x4200, 0x4000, 0x4100)
        .LongReadout(0xB600, 10, 0xE200, 0xE400).SensorWordShutter(0x0057, {true, 0}).Cooled(Cooling::kFirstBoard),
};
// clang-format on

}  // namespace vantrel::group05::atr3cmos16270kma
