// E3CMOS10070KPA: the colour 3664 x 2748 camera of the C2630 family whose
// sensor has 16-bit addresses and values and four colour gains in bands,
// read in full or reduced 2 x 2 or 4 x 4, binned or skipped (skipped by
// default): the 2630 chip's 43-pair program with its whole timing record,
// the sensor's clock and settings lists, its identifier, window and line
// length by resolution, link and bin/skip choice, clock factors and
// multipliers by speed, 24 frame reads in flight, a wait after the close on
// early boards. Simulator-only.
#pragma once

#include "device/sim_profile.h"
#include "models/c2630/chip2630_desc.h"
#include "models/c2630/sensor_2c01_rows.h"
#include "models/common/colour_gain_2630_camera.h"
#include "models/group06/model_names.h"

namespace vantrel::group06::e3cmos10070kpa {

inline constexpr ColourGainSensor kSensor = {
    Rows(kChipProgram43<0>),
    // The identifier 0x2C01 in register 0x3000, read at once and again 50 ms
    // after each miss.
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
    // Line lengths on USB 3 then USB 2.0, each binned then skipped.
    {{1, 92, 99, 4, 11, 8, {0x0241, 0x0241}, 256, {{3900, 3900}, {8600, 8600}}, 4, {100, 100, 116, 12000, 12016}},
     {2, 92, 97, 4, 9, 4, {0x06C3, 0x02C3}, 226, {{2200, 2200}, {4200, 4200}}, 2, {50, 50, 66, 6000, 6016}},
     {4, 92, 101, 4, 13, 4, {0x07C7, 0x03C7}, 214, {{2040, 1200}, {2040, 2040}}, 2, {20, 20, 36, 3000, 3016}}},
    2,
    50};

inline constexpr ResolutionRow kResolutions[] = {{3664, 2748, 7, 1, 1}, {1832, 1374, 26, 2, 1}, {912, 686, 70, 4, 1}};

// clang-format off
inline constexpr Model kEntry =
    Model(u"E3CMOS10070KPA", "e3cmos10070kpa").Usb3(0x123B, 0x123C, u"E3CMOS10070KPA(USB2.0)")
        .Flags(f::kVariant0 | f::kRoiHardware | f::kBinSkip | f::kUsb3 | f::kDdrAny | f::kRaw8)
        .Speed(3, 3).Resolutions(kResolutions).Stills(3).PixelSize(1.67f).Mosaic(kRGGB).Curve().Skipping()
        .Colour({{256, 256, 256}, {2.083550, -1.154220, 0.070668, -0.373879, 1.914440, -0.540561, -0.065612,
               -0.981795, 2.047410}})
        .MaxGain(300).Exposure(100, 2000000, 150000).Factory(ColourGainFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{270, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS10070KPA: the same board, a 3664 x 2748 sensor of 16-bit values, identifier 0x2C01 in 0x3000.
    SimProfile(0x123B, 0x123C).Revision(0x0002).Endpoint(1).Sensor(3664, 2748, false, 8).Trailer(0)
        .Chip(simchip::kSensor, 0x3000, 0x012C).Board2630(),
};
// clang-format on

}  // namespace vantrel::group06::e3cmos10070kpa
