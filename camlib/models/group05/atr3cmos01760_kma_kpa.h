// ATR3CMOS01760KMA and ATR3CMOS01760KPA on the first cooled board revision:
// a 1600 x 1100 sensor (chip 0x432A in board register 0xFFFF) behind the
// board's bridge, every write one request; lines in clocks of 20 MHz, frames
// 76 (colour: 73) lines longer than the window, the trailer's ticks at
// 49.553 MHz. Their start-up program is known only in part: they run against
// the simulator only. Descriptions read by the first board's bridged
// sensors' camera (first_bridged_camera.cpp).
#pragma once

#include <cstdint>

#include "device/sim_profile.h"
#include "models/boards/io_board.h"
#include "models/common/first_bridged_1760.h"
#include "models/common/first_bridged_sensor.h"
#include "models/core/register_program.h"
#include "models/core/sim_boards.h"
#include "models/group05/factories.h"
#include "models/group05/model_names.h"
#include "models/sensor/bridged_bulk_desc.h"

namespace vantrel::group05::atr3cmos01760 {

using namespace firstbridged1760;

// The start-up's maker's set-up (165 rows, of which the first ten, the 58th
// and the last five are known, then 5 ms).
inline constexpr RegRow kSetUp[] = {Sen(0x0400, 0x05), Sen(0x1703, 0x0F), Sen(0x0205, 0x55), Sen(0x1106, 0xF1),
                                    Sen(0x0808, 0x4A), Sen(0x080A, 0x25), Sen(0x120A, 0x01), Sen(0x140A, 0x00),
                                    Sen(0x060C, 0x98), Sen(0x120C, 0xFA), Unknown(47),       Sen(0x173A, 0xC9),
                                    Unknown(102),      Sen(0x10F2, 0x4A), Sen(0x10F4, 0x5D), Sen(0x10F5, 0x00),
                                    Sen(0x13F6, 0x00), Sen(0x13F8, 0xFB), Pause(5)};
inline constexpr FirstBridgedReadout kKmaReadout[] = {Readout(76, 360, 240, 180)};
inline constexpr FirstBridgedReadout kKpaReadout[] = {Readout(73, 360, 240, 173)};

inline constexpr FirstBridgedSensor kKma = Sensor(Rows(kSetUp), kKmaReadout);
inline constexpr FirstBridgedSensor kKpa = Sensor(Rows(kSetUp), kKpaReadout);

inline constexpr Model kEntryKma =
    Cmos1760(Model(u"ATR3CMOS01760KMA", "atr3cmos01760kma").Usb3(0x124D, 0x124E, u"ATR3CMOS01760KMA(USB2.0)"))
        .Flags(k1760)
        .Resolutions(kRes1600x1100at94)
        .Mosaic(kMono)
        .BlackLevel(1)
        .Factory(CreateAtr3cmos01760kma)
        .SimulatorOnly();
inline constexpr Model kEntryKpa =
    Cmos1760(Model(u"ATR3CMOS01760KPA", "atr3cmos01760kpa").Usb3(0x1249, 0x124A, u"ATR3CMOS01760KPA(USB2.0)"))
        .Flags(k1760 & ~f::kMono)
        .Resolutions(kRes1600x1100at120)
        .Mosaic(kRGGB)
        .Colour(kNeutral)
        .Factory(CreateAtr3cmos01760kpa)
        .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{30, kEntryKma}, {50, kEntryKpa}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS01760KMA and ATR3CMOS01760KPA.
    First1760BoardProfile(0x124D, 0x124E, true).SensorShutter(bridged::kShutter, 3, {true, 0}),
    // ATR3CMOS01760KMA and ATR3CMOS01760KPA.
    First1760BoardProfile(0x1249, 0x124A, false).SensorShutter(bridged::kShutter, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group05::atr3cmos01760
