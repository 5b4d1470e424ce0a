// ATR3CMOS61040KMC (atr3cmos61040kmc): the 9568 x 6380 Sony CMOS sensor on the
// first cooled board revision, with a heater and 16-bit samples; monochrome,
// 3.76 um pixels. The camera is cooled_9568_revisions.cpp; its readout
// programs are known only in part, so it runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group19/cooled_9568_revisions_desc.h"
#include "models/group19/model_names.h"

namespace vantrel::group19::atr3cmos61040kmc {

inline constexpr Cooled9568RevisionDesc kDesc = {false, 0};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS61040KMC", "atr3cmos61040kmc")
    .Usb3(0x12E2, 0x12E3, u"ATR3CMOS61040KMC(USB2.0)")
    .Flags(kLargeCooledRow | f::kMono).Speed(2, 2).Resolutions(kRes9568x6380).Fan(1).PixelSize(3.76f).Mosaic(kMono)
    .ConversionGain(1).Tec(true, 61).Heat(4, 4).LowNoise().BlackLevel(1).MaxGain(15000)
    .Exposure(100, 3600000000, 10000).Factory(Cooled9568RevisionFactory<kDesc>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{40, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // Group 19. ATR3CMOS61040KPB and ATR3CMOS61040KMC on the first board revision: chip 0x1291 in
    // board register 0xFFFF, the 9568 x 6380 sensor behind the bridge, the 68-byte trailer of 180 MHz,
    // the crop at 0xA200 (units of 4)/0xA400, lines of 72 MHz in 0x8000 and the frame in
    // 0x4000/0x5000 behind the gate 0x0A00; the TEC behind 0x4700 with its target in 0x4800 and the
    // temperature latched at 0x8800, the fan on at 0xB100 and off at 0xE000, the heater on at 0x2500
    // at the level in 0x2700.
    SonyBoardProfile(0x12E2, 0x12E3).Chip(simchip::kBoard, 0xFFFF, 0x1291).Sensor(9568, 6380, true, 16).Trailer(68)
        .Ticks(180000).Crop(0xA200, 0xA400, 4).Timing(72000, 0x8000, 0x4000, 0x5000)
        .Thermal(0x8800, 0x4700, 0x4800, true).FanAndHeater(0xB100, 0xE000, 0, 0x2500, 0x2700)
        .SensorShutter(0x0016, 2, {true, 0, 2}).SingleLinesWhile(0x0001, {0x01, 0x81, 0x85}),
};
// clang-format on

}  // namespace vantrel::group19::atr3cmos61040kmc
