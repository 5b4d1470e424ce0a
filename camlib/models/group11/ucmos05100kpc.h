// UCMOS05100KPC: the colour 2592 x 1944 sensor of 2.2 um pixels behind the
// bridge chip on USB 2.0, read in full or reduced 2 x 2 or 4 x 4 by the
// sensor, binned or skipped (skipped by default): the 2630 chip's 70-pair
// program, the sensor's reset, clock and settings lists (the rows known
// here; the rest are unknown and never sent), its identifier 0x0457, window
// by resolution, line lengths by speed and window. Simulator-only.
#pragma once

#include "device/sim_profile.h"
#include "models/c2630/sensor_0457_desc.h"
#include "models/common/global_gain_2630_camera.h"
#include "models/group11/model_names.h"

namespace vantrel::group11::ucmos05100kpc {

// clang-format off
// The 2630 chip's program: 70 pairs, the pulses of 0x2660 and 0x276C the
// 28th to 31st, the mode 3 in 0x275A the 61st, the block pulses at its end.
inline constexpr RegRow kChipProgram[] = {
    {0x2708, 0xF1}, {0x2709, 0xFF}, {0x270A, 0x02},
    Unknown(24),
    {0x2660, 0x01}, {0x2660, 0x00}, {0x276C, 0x01}, {0x276C, 0x00}, {0x27D0, 0x23},
    Unknown(25),
    {0x27F5, 0x20},
    Unknown(2),
    {0x275A, 0x03},
    Unknown(5),
    {0x276C, 0x01}, {0x276C, 0x00}, {0x376C, 0x01}, {0x376C, 0x00}};
// The settings: 292 pairs, no waits.
inline constexpr RegRow kSettings[] = {
    {0x301A, 0x0210}, {0x3042, 0x0000}, {0x3044, 0x4580}, {0x30EE, 0x1136}, {0x3120, 0x0001}, {0x3F2C, 0x442E},
    Unknown(282),
    {0x301A, 0x0210}, {0x301E, 0x001A}, {0x301A, 0x0218}, {0x3120, 0x0005}};
// clang-format on
static_assert(ProgramRows(kChipProgram) == 70, "the chip program's pairs");
static_assert(ProgramRows(kSettings) == 292, "the settings' pairs");

inline constexpr GlobalGainSensor kSensor = {Rows(kChipProgram),
                                             sensor0457::kChipWait,
                                             Rows(sensor0457::kReset),
                                             Rows(sensor0457::kClock),
                                             Rows(kSettings),
                                             Rows(sensor0457::kStreaming),
                                             {{8, 2, kAllResolutions, 0, 0, 320, 32, false}, true, true, false},
                                             5880,
                                             5880,
                                             sensor0457::kClockMHz,
                                             {{44, 28, 22}, {44, 28, 22}},
                                             3,
                                             // Binned, then skipped.
                                             {{1, 4, 11, 8, {0x4041, 0x4041}, 148, {3288, 3288}, true, 4},
                                              {2, 4, 9, 4, {0x48C3, 0x40C3}, 74, {3000, 3000}, false, 2},
                                              {4, 4, 13, 4, {0x49C7, 0x41C7}, 44, {1636, 1636}, false, 2}},
                                             // The hold 0x0104 set to 0x0100 while the window is written.
                                             0x0100};

inline constexpr ResolutionRow kResolutions[] = {{2592, 1944, 7, 1, 1}, {1296, 972, 27, 2, 1}, {648, 486, 100, 4, 1}};
inline constexpr ColourData kColour = {
    {457, 256, 403}, {1.921999, -0.668022, -0.253977, -0.37377, 1.725966, -0.352196, 0.06825, -1.004341, 1.936091}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS05100KPC", "ucmos05100kpc")
    .Usb(0x1396)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kBinSkip | f::kDdrAny | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Stills(3).PixelSize(2.2f).Mosaic(kRGGB).Curve().Skipping().Colour(kColour)
    .MaxGain(500).Exposure(50, 2000000, 70000).Factory(GlobalGainFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{160, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS05100KPC: the C2630 board on the legacy protocol (revision 2) on USB 2.0 alone, frames on
    // endpoint 1 without trailer, the colour 2592 x 1944 sensor of identifier 0x0457 in register 0x0000.
    SimProfile(0x1396).Revision(0x0002).Endpoint(1).Sensor(2592, 1944, false, 8).Trailer(0)
        .Chip(simchip::kSensor, 0x0000, 0x5704).Board2630(),
};
// clang-format on

}  // namespace vantrel::group11::ucmos05100kpc
