// UCMOS02070KPA: the colour 1920 x 1080 camera of the C2630 family (sensor
// of chip 0xCB17), 960 x 540 binned in the sensor: its bridge list, the
// sensor tables of both resolutions (the rows known here; the rest are
// unknown and never sent), line lengths by speed and the exposure's
// constants. Simulator-only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/c2630_camera.h"
#include "models/group04/model_names.h"

namespace vantrel::group04::ucmos02070kpa {

// clang-format off
// The board's bridge registers of every start-up, in their order (0x2660 and
// 0x276C are pulsed).
inline constexpr RegRow kBridge[] = {
    {0x2708, 0xF1}, {0x2709, 0xFF}, {0x270A, 0x02}, {0x2705, 0x00}, {0x2706, 0x03}, {0x276A, 0x00},
    {0x2780, 0x00}, {0x2781, 0x00}, {0x2782, 0x00}, {0x2784, 0x00}, {0x2785, 0x08}, {0x2786, 0x00},
    {0x2790, 0xB0}, {0x27B4, 0x11}, {0x20B1, 0xF0}, {0x2758, 0x00}, {0x275B, 0x00}, {0x275E, 0x05},
    {0x2700, 0x00}, {0x2740, 0x00}, {0x27D1, 0x02}, {0x2600, 0x34}, {0x2003, 0xBF}, {0x2725, 0x0A},
    {0x260F, 0x10}, {0x2728, 0x01}, {0x2729, 0x00}, {0x2660, 0x01}, {0x2660, 0x00}, {0x276C, 0x01},
    {0x276C, 0x00}, {0x27D0, 0x23}, {0x27D1, 0x02}, {0x2707, 0x0C}, {0x27D2, 0x0C}};

// Both tables begin with the reset, the stream off and the sensor's clock
// set-up.
// 1920 x 1080: 68 rows.
inline constexpr RegRow kTable1920[] = {
    {0x0103, 0x01}, {0x0100, 0x00}, {0x36E9, 0x80}, {0x36F9, 0x80}, {0x301C, 0x78},
    Unknown(20),
    {0x3208, 0x07}, {0x3209, 0x80}, {0x320A, 0x04}, {0x320B, 0x38},  // output 1920 x 1080
    Unknown(2),
    {0x320E, 0x04}, {0x320F, 0x65},  // frame length 1125
    Unknown(29),
    {0x578A, 0x30}, {0x578B, 0x30}, {0x5793, 0x18}, {0x5794, 0x10}, {0x36E9, 0x59}, {0x36F9, 0x21}};
// 960 x 540, binned 2 x 2 in the sensor: 99 rows.
inline constexpr RegRow kTable960[] = {
    {0x0103, 0x01}, {0x0100, 0x00}, {0x36E9, 0x80}, {0x36F9, 0x80}, {0x301C, 0x78},
    Unknown(20),
    // The window 0, 0 to 0x787, 0x43F, its output 976 x 542.
    {0x3200, 0x00}, {0x3201, 0x00}, {0x3202, 0x00}, {0x3203, 0x00},
    {0x3204, 0x07}, {0x3205, 0x87}, {0x3206, 0x04}, {0x3207, 0x3F},
    {0x3208, 0x03}, {0x3209, 0xD0}, {0x320A, 0x02}, {0x320B, 0x1E},
    Unknown(2),
    {0x320E, 0x02}, {0x320F, 0x58},                                  // frame length 600
    {0x3210, 0x00}, {0x3211, 0x02}, {0x3212, 0x00}, {0x3213, 0x02},  // offsets 2, 2
    {0x3214, 0x11}, {0x3215, 0x31},                                  // binning
    Unknown(10),
    {0x3220, 0x17},
    Unknown(20),
    {0x3E00, 0x00}, {0x3E01, 0x4A}, {0x3E02, 0x60},  // exposure
    Unknown(13),
    {0x5900, 0xF1}, {0x5901, 0x04}, {0x36E9, 0x23}, {0x36F9, 0x34}, {0x0100, 0x01}};
// clang-format on
static_assert(TableRows(Rows(kTable1920)) == 68 && TableRows(Rows(kTable960)) == 99, "the tables' lengths");

inline constexpr C2630Sensor kSensor = {37.125,
                                        2000,
                                        Rows(kBridge),
                                        {{Rows(kTable1920), true, 64406, 1125, 2, {5000, 3000, 2200}},
                                         {Rows(kTable960), false, 64931, 600, 4, {5000, 4000, 3000}}}};

inline constexpr ResolutionRow kResolutions[] = {{1920, 1080, 15, 1, 1}, {960, 540, 43, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS02070KPA", "ucmos02070kpa").Usb(0x1564)
    .Flags(f::kVariant0 | f::kDdrAny | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Stills(2).PixelSize(2.9f).Mosaic(kBGGR).Curve()
    .Colour({{416, 256, 419}, {2.042382, -0.850222, -0.192161, -0.460444, 2.085403, -0.624959, -0.055905,
           -1.084011, 2.13991}})
    .MaxGain(800).Exposure(200, 1900000, 70000).Factory(C2630Factory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{380, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS02070KPA: the C2630 board on the legacy protocol (revision 2, which reports its stream's
    // stop), frames on endpoint 1 without trailer, the colour 1920 x 1080 8-bit sensor whose chip
    // identifier's two bytes read from its registers 0x3107 and 0x3108.
    SimProfile(0x1564).Revision(0x0002).Endpoint(1).Sensor(1920, 1080, false, 8).Trailer(0)
        .Preset({vantrel::sensorcb17::kChipHigh, vantrel::sensorcb17::kChipLow}, {0xCB, 0x17}).Board2630(),
};
// clang-format on

}  // namespace vantrel::group04::ucmos02070kpa
