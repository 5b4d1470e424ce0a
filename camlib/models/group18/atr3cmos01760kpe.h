// ATR3CMOS01760KPE on the first cooled board revision: the 1600 x 1100
// sensor of ATR3CMOS01760KMD (atr3cmos01760kmd.h) in colour, its lines on
// USB 3 longer (1040, 720 and 520 by speed) and its gate opened at the start
// in video mode only; colour, 9 um pixels. Its start-up program is known only
// in part: it runs against the simulator only. A description read by the
// first board's bridged sensors' camera (first_bridged_camera.cpp).
#pragma once

#include "device/sim_profile.h"
#include "models/common/first_bridged_1760.h"
#include "models/common/first_bridged_sensor.h"
#include "models/core/sim_boards.h"
#include "models/group18/atr3cmos01760_programs.h"
#include "models/group18/model_names.h"
#include "models/sensor/bridged_bulk_desc.h"

namespace vantrel::group18::atr3cmos01760kpe {

inline constexpr ResolutionRow kResolutions[] = {{1600, 1100, 47, 1, 1}};

inline constexpr FirstBridgedReadout kReadouts[] = {firstbridged1760::Readout(76, 1040, 720, 520)};
inline constexpr FirstBridgedSensor kSensor = firstbridged1760::Sensor(Rows(kSetUp1760), kReadouts);

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS01760KPE", "atr3cmos01760kpe")
    .Usb3(0x124B, 0x124C, u"ATR3CMOS01760KPE(USB2.0)")
    .Flags(kCooledRow | f::kDdr | f::kCg | f::kVariantAny).Speed(2, 2).Resolutions(kResolutions).Fan(1)
    .PixelSize(9.0f).Mosaic(kRGGB).Curve().ConversionGain(1).Tec(true, 61).Colour(kNeutral).MaxGain(25000)
    .Exposure(41, 1000000000, 10000).Factory(FirstBridgedFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{130, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // Group 18. ATR3CMOS01760KMD (under both its display names) and ATR3CMOS01760KPE: ATR3CMOS01760KMA's
    // first cooled board.
    First1760BoardProfile(0x124B, 0x124C, false).SensorShutter(bridged::kShutter, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group18::atr3cmos01760kpe
