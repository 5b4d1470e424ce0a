// MTR3CMOS10300KPA's later board revision: the same sensor and readouts,
// the board timing line and frame, gating the stream (software trigger)
// with its frame memory, told the row's packets, and on its new boards the
// longer trailer on a 100 MHz clock. Its start's common list is known only
// in part: the camera runs against the simulator only. Description data;
// the camera is common/sensor_294a_list.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_294a_list_desc.h"
#include "models/group06/model_names.h"

namespace vantrel::group06::mtr3cmos10300kpar2 {

inline constexpr ResolutionRow kResolutions[] = {{3712, 2808, 30, 1, 1}, {4096, 2160, 30, 1, 1},
                                                 {2768, 2072, 34, 1, 1}, {2048, 1080, 40, 2, 1},
                                                 {1360, 720, 85, 3, 1},  {1856, 1404, 65, 2, 1}};

inline constexpr Sensor294aListDesc kSensor = {{sensor294a::kOpenListed, 0, 4, 2320},
                                               true,
                                               {16, 16, 16, 16, 16, 16},
                                               128,
                                               {6, 14},
                                               {4, 6},
                                               {4, 12},
                                               0x10,
                                               0xAB,
                                               4,
                                               68,
                                               100.0};

inline constexpr Model kEntry =
    Colour10300(Model(u"MTR3CMOS10300KPA", "mtr3cmos10300kpa_r2").Usb3(0x13C1, 0x13C2, u"MTR3CMOS10300KPA(USB2.0)"))
        .Flags(k10300Row | f::kTriggerSoftware | f::kDdr)
        .Resolutions(kResolutions)
        .Stills(6)
        .Factory(Sensor294aListFactory<kSensor>);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{60, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS01310KMB: chip 0x1200 in board register 0xFF00, version word 256 in 0xFE00, the
    // 1280 x 1024 16-bit sensor behind the board, the window in 0xA200 (4 pixels a unit) and
    // 0xA400, frames through the gate 0x0A00, the frame memory's slots in 0x5000 to 0x5800.
    Sensor294aListProfile<kEntry, kSensor>().SensorShutter(0x302C, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group06::mtr3cmos10300kpar2
