// MTR3CMOS10300KPA: the uncooled colour camera of the 3704 x 2808 Sony
// sensor (chip 0x294A in board register 0xFFFF, the version word from
// 0xFEFF) on its first board revision, where the sensor times the frame:
// the full frame, 4096 x 2160, a window of the full readout, binned by 2
// and by 3, and the full frame halved by the board. Its start's common list
// is known only in part: the camera runs against the simulator only.
// Description data; the camera is common/sensor_294a_list.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_294a_list_desc.h"
#include "models/group06/model_names.h"

namespace vantrel::group06::mtr3cmos10300kpa {

inline constexpr ResolutionRow kResolutions[] = {{3704, 2808, 30, 1, 1}, {4096, 2160, 40, 1, 1},
                                                 {2760, 2072, 34, 1, 1}, {2048, 1080, 65, 2, 1},
                                                 {1360, 720, 85, 3, 1},  {1852, 1404, 65, 2, 1}};

inline constexpr Sensor294aListDesc kSensor = {{sensor294a::kOpenListed, 0, 4, 2320},
                                               false,
                                               {24, 24, 8, 8, 8, 24},
                                               120,
                                               {6, 9},
                                               {3, 3},
                                               {6, 9},
                                               0x20,
                                               0xA8,
                                               2,
                                               60,
                                               96.002};

inline constexpr Model kEntry =
    Colour10300(Model(u"MTR3CMOS10300KPA", "mtr3cmos10300kpa").Usb3(0x1330, 0x1331, u"MTR3CMOS10300KPA(USB2.0)"))
        .Flags(k10300Row)
        .Resolutions(kResolutions)
        .Stills(6)
        .Factory(Sensor294aListFactory<kSensor>);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{50, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS01310KMB: chip 0x1200 in board register 0xFF00, version word 256 in 0xFE00, the
    // 1280 x 1024 16-bit sensor behind the board, the window in 0xA200 (4 pixels a unit) and
    // 0xA400, frames through the gate 0x0A00, the frame memory's slots in 0x5000 to 0x5800.
    Sensor294aListProfile<kEntry, kSensor>().SensorShutter(0x302C, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group06::mtr3cmos10300kpa
