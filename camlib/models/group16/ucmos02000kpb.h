// UCMOS02000KPB: the colour 1920 x 1080 sensor of 2.9 um pixels (identifier
// 0xB200 at 0x301E) on the C2630 bridge and its legacy block protocol, 8
// bits, no I/O lines: the bridge set up and the sensor identified at the
// open, the sensor's clocks and mode as the 1080 sensor's, its output and
// start rows, the chip's timing record, line lengths by speed in 48 MHz
// clocks. Description data; the camera is common/open_bridge_camera.cpp.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/common/open_bridge_camera.h"
#include "models/common/sensor_1080.h"
#include "models/group16/model_names.h"

namespace vantrel::group16::ucmos02000kpb {

// clang-format off
// The bridge's set-up of the open, in its order (0x2660, 0x276C and 0x376C
// are pulsed).
inline constexpr RegRow kBridge[] = {
    {0x2705, 0},   {0x2706, 3},   {0x2705, 0},   {0x2780, 0},   {0x2781, 48},  {0x2782, 4},   {0x2784, 0},
    {0x2785, 120}, {0x2786, 68},  {0x2790, 176}, {0x28CB, 1},   {0x2600, 186}, {0x2003, 191}, {0x2758, 0},
    {0x275B, 0},   {0x275C, 0},   {0x275D, 0},   {0x275E, 0},   {0x276C, 1},   {0x276C, 0},   {0x2700, 0},
    {0x2702, 1},   {0x2740, 0},   {0x27B4, 17},  {0x27B0, 253}, {0x276A, 0},   {0x2728, 1},   {0x2729, 2},
    {0x2660, 1},   {0x2660, 0},   {0x276C, 1},   {0x276C, 0},   {0x275A, 1},   {0x2759, 0},   {0x2604, 3},
    {0x2007, 1},   {0x20F0, 3},   {0x27EF, 0},   {0x276C, 1},   {0x276C, 0},   {0x376C, 1},   {0x376C, 0}};
// clang-format on
static_assert(std::size(kBridge) == 42, "the bridge's set-up");

inline constexpr RegRow kReset[] = {{0x3003, 1}, Pause(10)};
inline constexpr RegRow kOutput[] = {{0x3005, 1}, {0x3129, 0},  {0x317C, 0}, {0x31EC, 14}, {0x3046, 1},
                                     {0x3007, 2}, {0x3009, 18}, {0x300A, 0}, {0x300B, 0},  {0x304A, 194}};
// Standby off, then the master start.
inline constexpr RegRow kStreamOn[] = {{0x3000, 0}, Pause(25), {0x3002, 0}, Pause(10)};

inline constexpr OpenBridgeSensor kSensor = {
    12,
    Rows(kBridge),
    // Every 50 ms until more than 2 s have passed.
    {0x301E, 0xB200, 0xFFFF, 50, 0, 2001, false},
    Rows(kReset),
    {Rows(sensor1080::kClockSetup), Rows(sensor1080::kSetup), Rows(kOutput)},
    Rows(kStreamOn),
    // width, x, height, y, line, blank, frame, its blank, words A to E.
    {1920, 12, 1080, 21, 0, 0, 1125, 15, 3, 220, 236, 3000, 3016},
    1948,
    {10560, 7500, 5280},
    5280,
    48.0,
    1125,
    // Below 1118 lines the shutter starts at 1124 - n in the 1125-line
    // frame; from there it starts at 7 and the frame is n + 8 lines.
    {7, 1, 7, 8},
};

inline constexpr ResolutionRow kResolutions[] = {{1920, 1080, 16, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS02000KPB", "ucmos02000kpb").Usb(0x1251)
    .Flags(f::kVariant0 | f::kDdrAny | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).PixelSize(2.9f).Mosaic(kRGGB).Curve()
    .Colour({{450, 256, 450}, {1.401976, -0.343364, -0.058612, -0.229086, 1.352875, -0.123788, 0.145635,
           -0.683079, 1.537444}})
    .MaxGain(5000).Exposure(105, 15000000, 10000).Factory(OpenBridgeFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{160, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS02000KPB: the C2630 board on the legacy protocol (revision 2, which reports its stream's
    // stop), frames on endpoint 1 without trailer, the colour 1920 x 1080 8-bit sensor answering 0xB2,
    // 0x00 at 0x301E.
    SimProfile(0x1251).Revision(0x0002).Endpoint(1).Sensor(1920, 1080, false, 8).Trailer(0)
        .Chip(simchip::kSensor, 0x301E, 0x00B2).Board2630(),
};
// clang-format on

}  // namespace vantrel::group16::ucmos02000kpb
