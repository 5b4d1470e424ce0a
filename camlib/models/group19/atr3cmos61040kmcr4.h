// ATR3CMOS61040KMC (atr3cmos61040kmcr4): the 9568 x 6380 Sony sensor on the
// fourth board revision, with a heater, hardware events and 16-bit samples;
// monochrome, 3.76 um pixels, shown under the display name of the earlier
// board. The camera is cooled_9568_revisions.cpp; its readout
// programs are known only in part, so it runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group19/cooled_9568_revisions_desc.h"
#include "models/group19/model_names.h"

namespace vantrel::group19::atr3cmos61040kmcr4 {

inline constexpr Cooled9568RevisionDesc kDesc = {true, 50};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS61040KMC", "atr3cmos61040kmcr4")
    .Usb3(0x1469, 0x146A, u"ATR3CMOS61040KMC(USB2.0)")
    .Flags(kLargeCooledRow | f::kMono | f::kLensPorts).Speed(9, 9).Resolutions(kRes9568x6380).Fan(1).PixelSize(3.76f)
    .Mosaic(kMono).ConversionGain(1).Tec(true, 61).Heat(4, 4).LowNoise().BlackLevel(1).MaxGain(15000)
    .Exposure(100, 3600000000, 10000).Factory(Cooled9568RevisionFactory<kDesc>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{50, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // The same cameras on the later board revision: record lists to target 0x02BA, the firmware
    // version word 1056 in 0xFE00 (tests set others), the gate 0x0100, the crop at 0x0800/0x0900,
    // lines in 0x0700 and the frame in 0x0500/0x0600; the later boards' cooling behind 0x4200.
    SonyBoardProfile(0x1469, 0x146A).Chip(simchip::kBoard, 0xFFFF, 0x1291).VersionWord(0xFE00, 1056)
        .Sensor(9568, 6380, true, 16).Trailer(68).Ticks(180000).BulkTarget(0x02BA).Gate(0x0100)
        .Crop(0x0800, 0x0900, 4).Timing(72000, 0x0700, 0x0500, 0x0600).Cooled(Cooling::kIoBoard)
        .SensorShutter(0x0016, 2, {true, 0, 2}).SingleLinesWhile(0x0001, {0x01, 0x81, 0x85}),
};
// clang-format on

}  // namespace vantrel::group19::atr3cmos61040kmcr4
