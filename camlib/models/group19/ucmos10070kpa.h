// UCMOS09850KPD (ucmos10070kpa): the colour 3664 x 2748 camera of the C2630
// family on USB 2.0, shown under the display name of the 3584-wide camera:
// the sensor of identifier 0x2C01 with 16-bit registers and four colour gains
// in bands, read in full or reduced 2 x 2 or 4 x 4, binned or skipped
// (skipped by default), 1.67 um pixels: the bridge's 43-entry start list,
// the open with the legacy start steps asked, the sensor's clock and
// settings lists, its window held by 0x0100 in 0x0104, line lengths by
// resolution and bin/skip choice, clock factors and multipliers by speed, 24
// frame reads in flight, a 50 ms wait after the close on early boards.
#pragma once

#include "device/sim_profile.h"
#include "models/c2630/chip2630_desc.h"
#include "models/c2630/sensor_2c01_rows.h"
#include "models/common/cmos_curve_tables.h"
#include "models/common/colour_gain_2630_camera.h"
#include "models/group19/model_names.h"

namespace vantrel::group19::ucmos10070kpa {

inline constexpr ColourGainSensor kSensor = {
    Rows(kChipProgram43Rows<0>),
    // The identifier 0x2C01 in register 0x3000, read at once and again 50 ms
    // after each miss, for more than 2000 ms.
    {0x3000, 0x2C01, 0xFFFF, 0, 50, 2001, false},
    Rows(sensor2c01::kClock),
    Rows(sensor2c01::kSettings),
    Rows(sensor2c01::kClosing),
    {{8, 2, kAllResolutions, 0, 0, 192, 32, false}, true, true, false},
    14880,
    24,
    4,
    {45, 60, 72, 84},
    {30, 40, 48, 56},
    3,
    // Line lengths on USB 3 then USB 2.0, each binned then skipped (this
    // camera's link is USB 2.0).
    {{1, 92, 99, 4, 11, 8, {0x0241, 0x0241}, 256, {{3900, 3900}, {8200, 8200}}, 4, {100, 100, 116, 12000, 12016}},
     {2, 92, 97, 4, 9, 4, {0x06C3, 0x02C3}, 226, {{2200, 2040}, {4200, 4200}}, 2, {50, 50, 66, 6000, 6016}},
     {4, 92, 101, 4, 13, 4, {0x07C7, 0x03C7}, 214, {{2040, 1200}, {2040, 2040}}, 2, {20, 20, 36, 3000, 3016}}},
    2,
    50,
    0x0100};

// The tone table the camera starts with, known only in part: kept, never
// installed.
inline constexpr cmoscurves::CurvePoint kDefaultLutPoints[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 1},     {5, 1},
                                                               {6, 1}, {7, 2}, {8, 3}, {9, 4}, {128, 127}, {255, 255}};
inline constexpr cmoscurves::PartialCurve kDefaultLut = {kDefaultLutPoints,
                                                         sizeof kDefaultLutPoints / sizeof kDefaultLutPoints[0], 0};

inline constexpr ResolutionRow kResolutions[] = {{3664, 2748, 7, 1, 1}, {1832, 1374, 26, 2, 1}, {912, 686, 70, 4, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS09850KPD", "ucmos10070kpa")
    .Usb(0x1237)
    .Flags(kUsb2Row | f::kRoiHardware | f::kBinSkip).Speed(3, 3).Resolutions(kResolutions).Stills(3).PixelSize(1.67f)
    .Mosaic(kRGGB).Curve().Skipping().Colour(kNeutral).MaxGain(300).Exposure(100, 2000000, 150000)
    .Factory(ColourGainFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{210, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS09850KPD's 3664-wide camera (UCMOS10070KPA), UCMOS01200KPC and the second boards of
    // UCMOS03100KPE and UCMOS05100KPD: the C2630 board on the legacy protocol (revision 2) on USB 2.0
    // alone, frames on endpoint 1 without trailer, of the size the bridge's geometry record holds;
    // the 3664 x 2748 sensor of identifier 0x2C01 in 0x3000, the 1280 x 960 sensor with no
    // identifier read, the 2048 x 1536 and 2592 x 1944 sensors of 8-bit addresses whose
    // identifier's first byte (0x16, 0x18) reads from register 0.
    SimProfile(0x1237).Revision(0x0002).Endpoint(1).Sensor(3664, 2748, false, 8).Trailer(0)
        .Chip(simchip::kSensor, 0x3000, 0x012C).Geometry2630(),
};
// clang-format on

}  // namespace vantrel::group19::ucmos10070kpa
