// ATR3CMOS07040KPA on the first cooled board revision: the colour
// 3200 x 2200 sensor of ATR3CMOS07040KMB (atr3cmos07040kmb.h) with its own
// binned list, a heater, a TEC limit of 53, the line doubled at high bit
// depth on every link; its board's version (0xFEFF) read at the open, from
// 1024 on with its own lines, 1024-byte packets, frame-memory flushes and
// the binned crop one column block and two rows further out. Simulator-only.
// Description data only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/first_bridged_428a.h"
#include "models/common/first_bridged_sensor.h"
#include "models/core/sim_boards.h"
#include "models/group05/atr3cmos07040kmb.h"
#include "models/group05/model_names.h"
#include "models/sensor/bridged_bulk_desc.h"
#include "models/sonycmos/sony_bridge.h"

namespace vantrel::group05::atr3cmos07040kpa {

namespace kmb = atr3cmos07040kmb;

inline constexpr BoardChipCheck kOpen = {0xFFFF, 0x428A, 100, 30, false, 0xFEFF, false, false};

// After the wake-up.
inline constexpr RegRow kAfterWake[] = {Sen(0x020C, 0x00)};

// Line lengths by speed 0 to 2 on the fast link and on USB 2.0 (doubled at
// high bit depth); below board version 1024 those of ATR3CMOS07040KMB.
inline constexpr FirstBridgedReadout kReadouts[] = {
    firstbridged428a::Full(Rows(firstbridged428a::kFullMode), {344, 240, 172}, {0, 0, 0}),
    firstbridged428a::Binned(Rows(firstbridged428a::kColourBinnedMode), {260, 180, 130}, {0, 0, 0}),
};
inline constexpr FirstBridgedReadout kLaterReadouts[] = {
    {Rows(firstbridged428a::kFullMode), false, 0, 56, 12, {{880, 3096}, {660, 2160}, {440, 1548}}, {0, 0, 0}, 2, 20},
    {Rows(firstbridged428a::kColourBinnedMode),
     true,
     1156,
     0,
     14,
     {{660, 1560}, {500, 1080}, {330, 780}},
     {0, 0, 0},
     1,
     16},
};

// 16-pixel edges; the full readout at least 64 x 64.
inline constexpr FirstBridgedSensor kSensor = {{kOpen, 0, 68, 2000},
                                               firstbridged::Trailer68(100.41),
                                               3200,
                                               2200,
                                               Rows(kmb::kSetUp),
                                               Rows(firstbridged1760::kClocks),
                                               Rows(firstbridged428a::kLevels),
                                               Rows(firstbridged428a::kWake),
                                               kReadouts,
                                               2,
                                               true,
                                               false,
                                               {16, 16, 0x1, 3200, 2200, 64, 64, false},
                                               1024,
                                               kLaterReadouts,
                                               Rows(kAfterWake),
                                               true,
                                               true,
                                               53,
                                               true,
                                               true};

inline constexpr Model kEntry =
    Cmos7040(Model(u"ATR3CMOS07040KPA", "atr3cmos07040kpa").Usb3(0x1241, 0x1242, u"ATR3CMOS07040KPA(USB2.0)"))
        .Flags((k1760 & ~f::kMono) | f::kHeat)
        .Mosaic(kRGGB)
        .Heat(4, 4)
        .Colour(kNeutral)
        .Factory(FirstBridgedFactory<kSensor>)
        .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{100, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS07040KPA: the same with the FPGA version word in 0xFEFF.
    FirstBridgedBoardProfile(0x1241, 0x1242).Chip(simchip::kBoard, 0xFFFF, 0x428A).VersionWord(0xFEFF, 0x0102)
        .Sensor(3200, 2200, false, 12).Trailer(68).Crop(0xA200, 0xA400, 4).Timing(20000, 0x8000, 0x4000, 0x5000)
        .Cooled(Cooling::kFirstBoard)
        .SensorShutter(bridged::kShutter, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group05::atr3cmos07040kpa
