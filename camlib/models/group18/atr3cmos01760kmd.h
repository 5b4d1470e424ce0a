// ATR3CMOS01760KMD on the first cooled board revision: the 1600 x 1100
// sensor (chip 0x432A in board register 0xFFFF) behind the board's bridge,
// every write one request; lines in clocks of 20 MHz, frames 76 lines longer
// than the window, the trailer's ticks at 49.553 MHz; monochrome, 9 um
// pixels. Listed under two display names, the second a board variant of its
// own. Its start lets frames run for 200 ms even in a trigger mode before it
// closes the gate. Its start-up program is known only in part: it runs
// against the simulator only. A description read by the first board's
// bridged sensors' camera (first_bridged_camera.cpp).
#pragma once

#include "device/sim_profile.h"
#include "models/common/first_bridged_1760.h"
#include "models/common/first_bridged_sensor.h"
#include "models/core/sim_boards.h"
#include "models/group18/atr3cmos01760_programs.h"
#include "models/group18/model_names.h"
#include "models/sensor/bridged_bulk_desc.h"

namespace vantrel::group18::atr3cmos01760kmd {

inline constexpr ResolutionRow kResolutions[] = {{1600, 1100, 94, 1, 1}};

// Lines 360, 240 and 180 by speed on USB 3 at any sample width.
inline constexpr FirstBridgedReadout kReadouts[] = {firstbridged1760::Readout(76, 360, 240, 180)};
constexpr FirstBridgedSensor FreeStart(FirstBridgedSensor s) {
  s.freeStartMs = 200;
  return s;
}
inline constexpr FirstBridgedSensor kSensor = FreeStart(firstbridged1760::Sensor(Rows(kSetUp1760), kReadouts));

// clang-format off
inline constexpr Model kModel = Model(u"ATR3CMOS01760KMD", "atr3cmos01760kmd")
    .Flags(kCooledRow | f::kMono | f::kDdr | f::kCg | f::kVariantAny).Speed(2, 2).Resolutions(kResolutions).Fan(1)
    .PixelSize(9.0f).Mosaic(kMono).ConversionGain(1).Tec(true, 61).MaxGain(25000).Exposure(15, 1000000000, 10000)
    .Factory(FirstBridgedFactory<kSensor>).SimulatorOnly();
// clang-format on
// The same camera under its second display name, a board variant of its own.
inline constexpr Model kSecondName = kModel.Named(u"ATR3CMOS01760KME").HardwareVariant(2);

// The four rows in their registration order: both names on USB 3.0, then both on USB 2.0.
inline constexpr Model kEntry = kModel.Usb(0x124F);
inline constexpr Model kEntrySecond = kSecondName.Usb(0x129F);
inline constexpr Model kEntryUsb2 = kModel.OverUsb2(u"ATR3CMOS01760KMD(USB2.0)").Usb(0x1250);
inline constexpr Model kEntrySecondUsb2 = kSecondName.OverUsb2(u"ATR3CMOS01760KME(USB2.0)").Usb(0x12A0);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{80, kEntry}, {90, kEntrySecond}, {100, kEntryUsb2}, {110, kEntrySecondUsb2}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // Group 18. ATR3CMOS01760KMD (under both its display names) and ATR3CMOS01760KPE: ATR3CMOS01760KMA's
    // first cooled board.
    First1760BoardProfile(0x124F, 0x1250, true).SensorShutter(bridged::kShutter, 3, {true, 0}),
    // Group 18. ATR3CMOS01760KMD (under both its display names) and ATR3CMOS01760KPE: ATR3CMOS01760KMA's
    // first cooled board.
    First1760BoardProfile(0x129F, 0x12A0, true).SensorShutter(bridged::kShutter, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group18::atr3cmos01760kmd
