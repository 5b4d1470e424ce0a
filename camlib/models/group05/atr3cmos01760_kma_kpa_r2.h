// The later board revision of ATR3CMOS01760KMA and ATR3CMOS01760KPA (their
// display names, internal names of their own): the 1600 x 1100 sensor (chip
// 0x432A in board register 0xFF00) behind the cooled bulk-list board's
// bridge, lines in clocks of 70 MHz, a heater, fan switch and tail light;
// the monochrome model may carry a GPS unit. Their start-up program is known
// only in part: they run against the simulator only. Description data; the
// descriptions the bridged sensors' camera reads are in
// atr3cmos01760_kma_kpa_r2.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group05/factories.h"
#include "models/group05/model_names.h"

namespace vantrel::group05::atr3cmos01760r2 {

inline constexpr Model kEntryKma =
    Cmos1760(Model(u"ATR3CMOS01760KMA", "atr3cmos01760kma_r2").Usb3(0x14DF, 0x14E0, u"ATR3CMOS01760KMA(USB2.0)"))
        .Flags(k1760 | f::kHeat)
        .Resolutions(kRes1600x1100at130)
        .Mosaic(kMono)
        .Heat(4, 4)
        .BlackLevel(1)
        .Factory(CreateAtr3cmos01760kmaR2)
        .SimulatorOnly();
inline constexpr Model kEntryKpa =
    Cmos1760(Model(u"ATR3CMOS01760KPA", "atr3cmos01760kpa_r2").Usb3(0x1465, 0x1466, u"ATR3CMOS01760KPA(USB2.0)"))
        .Flags((k1760 & ~f::kMono) | f::kHeat)
        .Resolutions(kRes1600x1100at130)
        .Mosaic(kRGGB)
        .Heat(4, 4)
        .Colour(kNeutral)
        .Factory(CreateAtr3cmos01760kpaR2)
        .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{40, kEntryKma}, {60, kEntryKpa}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // The bulk-list board of sony_bulk.cpp; the sensor's shutter behind its bridge, in 0x0440 to 0x0442.
    SimProfile(0x14DF, 0x14E0).Bridge(kBridgePages).SensorShutter(0x0440, 3, {true, 0}),
    SimProfile(0x1465, 0x1466).Bridge(kBridgePages).SensorShutter(0x0440, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group05::atr3cmos01760r2
