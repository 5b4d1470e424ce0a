// ATR3CMOS07040KMB: the cooled monochrome 3200 x 2200 sensor (chip 0x428A in
// board register 0xFFFF, no version read) on the first cooled board
// revision, every write one request; read in full through the sensor's
// window or binned 2 x 2 to 1600 x 1100 in the sensor and cropped by the
// board; lines in clocks of 20 MHz, the trailer's ticks at 100.41 MHz. Its
// start-up program is known only in part: it runs against the simulator
// only. Description data only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/first_bridged_428a.h"
#include "models/common/first_bridged_sensor.h"
#include "models/core/sim_boards.h"
#include "models/group05/model_names.h"
#include "models/sensor/bridged_bulk_desc.h"
#include "models/sonycmos/sony_bridge.h"

namespace vantrel::group05::atr3cmos07040kmb {

// The sensor's set-up: 153 rows, of which the first five and the last two
// are known, then 5 ms.
inline constexpr RegRow kSetUp[] = {Sen(0x0400, 0x05), Sen(0x1703, 0x0F), Sen(0x0205, 0x55),
                                    Sen(0x1106, 0xF1), Sen(0x0808, 0x4A), Unknown(146),
                                    Sen(0x13F6, 0x00), Sen(0x13F8, 0xFB), Pause(5)};
// Its readouts: the shared full list, the monochrome sensor's binned one.
inline constexpr FirstBridgedReadout kReadouts[] = {firstbridged428a::MonoFull(Rows(firstbridged428a::kFullMode)),
                                                    firstbridged428a::kMonoBinned};
inline constexpr FirstBridgedSensor kSensor = firstbridged428a::Sensor(Rows(kSetUp), kReadouts);

inline constexpr Model kEntry =
    Cmos7040(Model(u"ATR3CMOS07040KMB", "atr3cmos07040kmb").Usb3(0x1245, 0x1246, u"ATR3CMOS07040KMB(USB2.0)"))
        .Flags(k1760)
        .Mosaic(kMono)
        .BlackLevel(1)
        .Factory(FirstBridgedFactory<kSensor>)
        .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{90, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS07040KMB: chip 0x428A in board register 0xFFFF, the sensor behind the bridge, crop at
    // 0xA200 (units of 4)/0xA400 (the binned readout's 1600 x 1100 too), lines and frames at 20 MHz.
    FirstBridgedBoardProfile(0x1245, 0x1246).Chip(simchip::kBoard, 0xFFFF, 0x428A).Sensor(3200, 2200, true, 12).Trailer(68)
        .Crop(0xA200, 0xA400, 4).Timing(20000, 0x8000, 0x4000, 0x5000).Cooled(Cooling::kFirstBoard)
        .SensorShutter(bridged::kShutter, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group05::atr3cmos07040kmb
