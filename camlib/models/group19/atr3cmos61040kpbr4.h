// ATR3CMOS61040KPB (atr3cmos61040kpbr4): the 9568 x 6380 Sony sensor on the
// fourth board revision, with a heater and 16-bit samples; colour, 3.76 um
// pixels, shown under the display name of the earlier board. Its camera object
// is not built yet: its rows refuse the open.
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group19/cooled_9568_revisions_desc.h"
#include "models/group19/model_names.h"

namespace vantrel::group19::atr3cmos61040kpbr4 {

inline constexpr Cooled9568RevisionDesc kDesc = {true, 100};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS61040KPB", "atr3cmos61040kpbr4")
    .Usb3(0x146B, 0x146C, u"ATR3CMOS61040KPB(USB2.0)")
    .Flags(kLargeCooledRow).Speed(9, 9).Resolutions(kRes9568x6380).Fan(1).PixelSize(3.76f).Mosaic(kRGGB)
    .ConversionGain(1).Tec(true, 61).Heat(4, 4).LowNoise().Colour(kNeutral).MaxGain(15000)
    .Exposure(100, 3600000000, 10000).Factory(Cooled9568RevisionFactory<kDesc>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{30, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // The same cameras on the later board revision: record lists to target 0x02BA, the firmware
    // version word 1056 in 0xFE00 (tests set others), the gate 0x0100, the crop at 0x0800/0x0900,
    // lines in 0x0700 and the frame in 0x0500/0x0600; the later boards' cooling behind 0x4200.
    SonyBoardProfile(0x146B, 0x146C).Chip(simchip::kBoard, 0xFFFF, 0x1291).VersionWord(0xFE00, 1056)
        .Sensor(9568, 6380, false, 16).Trailer(68).Ticks(180000).BulkTarget(0x02BA).Gate(0x0100)
        .Crop(0x0800, 0x0900, 4).Timing(72000, 0x0700, 0x0500, 0x0600).Cooled(Cooling::kIoBoard)
        .SensorShutter(0x0016, 2, {true, 0, 2}).SingleLinesWhile(0x0001, {0x01, 0x81, 0x85}),
};
// clang-format on

}  // namespace vantrel::group19::atr3cmos61040kpbr4
