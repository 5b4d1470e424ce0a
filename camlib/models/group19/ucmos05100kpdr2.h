// UCMOS05100KPD (ucmos05100kpdr2): the colour 2592 x 1944 camera of the
// C2630 family on USB 2.0, second board, shown under the display name of the
// first: the sensor of 8-bit addresses and 16-bit values whose identifier's
// high byte is 0x18, read in full or reduced 2 x 2 or 4 x 4, binned or
// skipped (skipped by default), RGGB mosaic, 2.2 um pixels: the bridge's
// 43-entry start list, the sensor's start-up list (whose failure ends the
// start-up), its window and the bridge's whole record by resolution and
// bin/skip choice, clock factors and multipliers by speed, both doubled past
// the full resolution.
#pragma once

#include "device/sim_profile.h"
#include "models/c2630/chip2630_desc.h"
#include "models/c2630/sensor_1800_rows.h"
#include "models/common/cmos_curve_tables.h"
#include "models/common/row_clock_2630_camera.h"
#include "models/group19/model_names.h"

namespace vantrel::group19::ucmos05100kpdr2 {

inline constexpr RowClockSensor kSensor = {
    Rows(kChipProgram43Rows<1>),
    // The identifier's high byte 0x18 in register 0x00, read at once and
    // again 50 ms after each miss, for more than 2000 ms.
    {0x0000, 0x1800, 0xFF00, 0, 50, 2001, false},
    Rows(sensor1800::kStartup),
    Rows(sensor1800::kClosing),
    {{8, 2, kAllResolutions, 0, 0, 80, 32, false}, true, true, true},
    3492,
    16,
    3,
    0x4000,
    0x4010,
    7,
    // USB 3 (not this camera's link), then USB 2.0.
    {{30, 33, 36, 39, 42, 45, 48}, {30, 33, 36, 39, 42, 45, 48}},
    {{20, 22, 24, 26, 28, 30, 32}, {20, 22, 24, 26, 28, 30, 32}},
    3,
    // Binned, then skipped where they differ.
    {{1, 50, 10, 7, 15, {450, 450}, {0x00, 0x00}, {916, 916}, {900, 900}, 6, 4, 24, 320, 336},
     {2, 54, 16, 23, 31, {1000, 1000}, {0x11, 0x01}, {2016, 2016}, {2000, 2000}, 8, 6, 28, 768, 784},
     {4, 54, 16, 23, 31, {1600, 600}, {0x33, 0x03}, {3208, 1208}, {3200, 1200}, 4, 2, 22, 320, 336}},
    true};

// The tone table the camera starts with, known only in part: kept, never
// installed.
inline constexpr cmoscurves::CurvePoint kDefaultLutPoints[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1},     {4, 2},    {5, 2},
                                                               {6, 4}, {7, 5}, {8, 6}, {128, 131}, {255, 255}};
inline constexpr cmoscurves::PartialCurve kDefaultLut = {kDefaultLutPoints,
                                                         sizeof kDefaultLutPoints / sizeof kDefaultLutPoints[0], 0};

inline constexpr ResolutionRow kResolutions[] = {{2592, 1944, 7, 1, 1}, {1280, 960, 30, 2, 1}, {640, 480, 102, 4, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS05100KPD", "ucmos05100kpdr2")
    .Usb(0x1236)
    .Flags(kUsb2Row | f::kRoiHardware | f::kBinSkip).Speed(6, 6).Resolutions(kResolutions).Stills(3).PixelSize(2.2f)
    .Mosaic(kRGGB).Curve().Skipping().Colour(kNeutral).MaxGain(300).Exposure(294, 2000000, 70000)
    .Factory(RowClockFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{280, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS09850KPD's 3664-wide camera (UCMOS10070KPA), UCMOS01200KPC and the second boards of
    // UCMOS03100KPE and UCMOS05100KPD: the C2630 board on the legacy protocol (revision 2) on USB 2.0
    // alone, frames on endpoint 1 without trailer, of the size the bridge's geometry record holds;
    // the 3664 x 2748 sensor of identifier 0x2C01 in 0x3000, the 1280 x 960 sensor with no
    // identifier read, the 2048 x 1536 and 2592 x 1944 sensors of 8-bit addresses whose
    // identifier's first byte (0x16, 0x18) reads from register 0.
    SimProfile(0x1236).Revision(0x0002).Endpoint(1).Sensor(2592, 1944, false, 8).Trailer(0)
        .Chip(simchip::kSensor, 0x0000, 0x0018).Geometry2630(),
};
// clang-format on

}  // namespace vantrel::group19::ucmos05100kpdr2
