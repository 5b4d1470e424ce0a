// The later board revision of ATR3CMOS07040KPA (its display name, an
// internal name of its own): the cooled colour 3200 x 2200 sensor of chip
// 0x428A on the cooled bulk-list board (sensor_428a_desc.h) with the
// board's processor and 10 ms between the TEC drive's records; a failing
// write of its TEC switch is reported and leaves the TEC unpowered. Its start-up program is known only in
// part: it runs against the simulator only. The description and the
// catalogue entry.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_428a_desc.h"
#include "models/core/sim_boards.h"
#include "models/group05/model_names.h"

namespace vantrel::group05::atr3cmos07040kpa_r2 {

inline constexpr BridgedBulkSensor kSensor = sensor428a::OnBoard(true, 10, true);

inline constexpr Model kEntry =
    Cmos7040(Model(u"ATR3CMOS07040KPA", "atr3cmos07040kpa_r2").Usb3(0x1441, 0x1442, u"ATR3CMOS07040KPA(USB2.0)"))
        .Flags((k1760 & ~f::kMono) | f::kHeat)
        .Mosaic(kRGGB)
        .Heat(4, 4)
        .Colour(kNeutral)
        .Factory(BridgedBulkFactory<kSensor>)
        .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{110, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // The bulk-list board of sony_bulk.cpp; the sensor's shutter behind its bridge, in 0x0440 to 0x0442.
    SimProfile(0x1441, 0x1442).Bridge(kBridgePages).SensorShutter(0x0440, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group05::atr3cmos07040kpa_r2
