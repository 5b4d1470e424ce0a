// E3CMOS03540KPA: the colour 2304 x 1536 camera of the C2630 family whose
// sensor exposes in half lines, read in full or binned 2 x 2 in the sensor:
// the 2630 chip's start-up program, the sensor's start-up and binning lists
// (the rows known here; the rest are unknown and never sent), its chip
// identifier, line lengths by speed and the chip's timing words. The board
// cuts no window: a region is the software's. Simulator-only.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/c2630/chip2630_desc.h"
#include "models/common/half_line_2630_camera.h"
#include "models/group06/model_names.h"

namespace vantrel::group06::e3cmos03540kpa {

// clang-format off
// The sensor's start-up list: 128 pairs, from its reset (30 ms) with the
// stream off, the gain at x1 among them.
inline constexpr RegRow kStartup[] = {
    {0x0103, 0x01}, Pause(30), {0x0100, 0x00}, {0x3018, 0x1F}, {0x3019, 0xFF}, {0x301C, 0xB4},
    Unknown(57),
    {0x3E08, 0x03}, {0x3E09, 0x10},
    Unknown(58),
    {0x5786, 0x10}, {0x5787, 0x08}, {0x5788, 0x02}, {0x5789, 0x20}, {0x578A, 0x30}};
// The sensor's 2 x 2 binning, after the start-up list.
inline constexpr RegRow kBinning[] = {
    {0x3220, 0x14}, {0x3215, 0x31}, {0x3213, 0x04}, {0x3239, 0x03}, {0x5000, 0x46},
    {0x5901, 0x04}, {0x5900, 0xF2}, {0x3211, 0x04}, {0x303F, 0x82}};
// clang-format on
static_assert(std::size(kStartup) - 2 + 57 + 58 == 128, "the start-up list's pairs");

inline constexpr HalfLineSensor kSensor = {
    Rows(kChipProgram43<1>),
    0x3622,
    0xE2,
    50,
    Rows(kStartup),
    2500,
    1600,
    {7500, 3750, 2500},
    2600,
    34,
    {{8, 4, {50, 60, 10000, 10020}, {}}, {4, 2, {20, 30, 5000, 5020}, Rows(kBinning)}}};

inline constexpr ResolutionRow kResolutions[] = {{2304, 1536, 30, 1, 1}, {1152, 768, 30, 2, 1}};

// clang-format off
inline constexpr Model kEntry =
    Model(u"E3CMOS03540KPA", "e3cmos03540kpa").Usb3(0x1239, 0x123A, u"E3CMOS03540KPA(USB2.0)")
        .Flags(f::kVariant0 | f::kUsb3 | f::kDdrAny | f::kRaw8)
        .Speed(2, 2).Resolutions(kResolutions).Stills(2).PixelSize(2.5f).Mosaic(kBGGR).Curve()
        .Colour({{387, 256, 333}, {2.298167, -1.134549, -0.163618, -0.508517, 2.394819, -0.886302, -0.135160,
               -1.175211, 2.310372}})
        .MaxGain(1500).Exposure(20, 680000, 30000).Factory(HalfLine2630Factory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{80, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS03540KPA: the C2630 board on the legacy protocol (revision 2), frames on endpoint 1 without
    // trailer, the colour 2304 x 1536 8-bit sensor whose identifier's first byte (0xE2) reads from 0x3622.
    SimProfile(0x1239, 0x123A).Revision(0x0002).Endpoint(1).Sensor(2304, 1536, false, 8).Trailer(0)
        .Chip(simchip::kSensor, 0x3622, 0x00E2).Board2630(),
};
// clang-format on

}  // namespace vantrel::group06::e3cmos03540kpa
