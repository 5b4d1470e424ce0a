// ATR3CMOS19850KMD (atr3cmos19850kmdr4): the 5440 x 3648 Sony sensor on the
// fourth board revision, with a heater and hardware events; monochrome, 2.4 um
// pixels, shown under the display name of the earlier board. Read in full and
// binned by 2 and 3 through bulk records, at a bandwidth share and a precise
// frame rate, triggered through its I/O lines; the family camera of
// cooled_5440_io.h runs it on the later board without the exposure sequencer.
#pragma once

#include "device/sim_profile.h"
#include "models/common/cooled_5440_io.h"
#include "models/core/sim_boards.h"
#include "models/group18/model_names.h"

namespace vantrel::group18::atr3cmos19850kmdr4 {

// Its window's top 41 rows down in full, 15 binned.
inline constexpr Cooled5440IoDesc kDesc = FourthRevisionBoard(false, 41, 15);

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS19850KMD", "atr3cmos19850kmdr4")
    .Usb3(0x1422, 0x1423, u"ATR3CMOS19850KMD(USB2.0)")
    .Flags(kCooledRow | f::kMono | f::kDdr | f::kVariantAny | f::kPreciseFrameRate | f::kHeat | f::kLensPorts)
    .Speed(9, 9).Resolutions(kRes5440x3648r4).Stills(3).Fan(1).PixelSize(2.4f).Mosaic(kMono).Tec(true, 61)
    .Heat(4, 2).MaxGain(5000).Exposure(100, 3600000000, 2000).Factory(Cooled5440IoFactory<kDesc>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{250, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // Their fourth board revision: ATR3CMOS19850KMC's board (chip 0x183A in 0xFF00, bulk records, the
    // gate 0x0100, the I/O unit at 0xEC00 on 49.005 MHz, the later cooled boards' cooler, fan and
    // heater, the trailer's ticks at 100.04 MHz).
    SonyBoardProfile(0x1422, 0x1423).Chip(simchip::kBoard, 0xFF00, 0x183A).Versions(1, 0x0100).Sensor(5440, 3648, true, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).Modes(0, kNoModes).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 49005, 0xEE00).Timing(49005, 0x0700, 0x0500, 0x0600).Gate(0x0100).SensorShutter(0x000B, 2, {true, 0})
        .Cooled(Cooling::kIoBoard).Ticks(100040),
};
// clang-format on

}  // namespace vantrel::group18::atr3cmos19850kmdr4
