// E3CMOS05040KPB: the colour 2592 x 1944 camera of the C2630 family whose
// sensor has 8-bit addresses and 16-bit values, read in full or reduced 2 x
// 2 or 4 x 4, binned or skipped (skipped by default): the 2630 chip's
// 43-pair program with its whole timing record, the sensor's start-up list,
// its identifier, window by resolution, clock factors and multipliers by
// speed and link. Simulator-only.
#pragma once

#include "device/sim_profile.h"
#include "models/c2630/chip2630_desc.h"
#include "models/c2630/sensor_1800_rows.h"
#include "models/common/row_clock_2630_camera.h"
#include "models/group06/model_names.h"

namespace vantrel::group06::e3cmos05040kpb {

inline constexpr RowClockSensor kSensor = {
    Rows(kChipProgram43<1>),
    // The identifier's high byte 0x18 in register 0x00, read at once and
    // again 50 ms after each miss.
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
    {{78, 81, 84, 87, 90, 93, 96}, {30, 33, 36, 39, 42, 45, 48}},
    {{54, 56, 56, 58, 60, 62, 64}, {20, 22, 24, 26, 28, 30, 32}},
    3,
    // Binned, then skipped where they differ.
    {{1, 50, 10, 7, 15, {450, 450}, {0x00, 0x00}, {916, 916}, {900, 900}, 6, 4, 24, 320, 336},
     {2, 54, 16, 23, 31, {1000, 1000}, {0x11, 0x01}, {2016, 2016}, {2000, 2000}, 8, 6, 28, 768, 784},
     {4, 54, 16, 23, 31, {1600, 600}, {0x33, 0x03}, {3208, 1208}, {3200, 1200}, 4, 2, 22, 320, 336}}};

inline constexpr ResolutionRow kResolutions[] = {{2592, 1944, 15, 1, 1}, {1280, 960, 30, 2, 1}, {640, 480, 102, 4, 1}};

// clang-format off
inline constexpr Model kEntry =
    Model(u"E3CMOS05040KPB", "e3cmos05040kpb").Usb3(0x120F, 0x1210, u"E3CMOS05040KPB(USB2.0)")
        .Flags(f::kVariant0 | f::kRoiHardware | f::kBinSkip | f::kUsb3 | f::kDdrAny | f::kRaw8)
        .Speed(6, 6).Resolutions(kResolutions).Stills(3).PixelSize(2.2f).Mosaic(kRGGB).Curve().Skipping()
        .Colour({{327, 256, 356}, {1.568188, -0.353323, -0.214865, -0.287717, 1.377412, -0.089695, -0.013719,
               -0.478024, 1.491743}})
        .MaxGain(300).Exposure(50, 2000000, 70000).Factory(RowClockFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{160, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS05040KPB and its second sensor: the same board, 2592 x 1944 sensors of 16-bit values, the
    // first of 8-bit addresses (0x18 the first byte of register 0x00), the second of identifier 0x0457 in
    // register 0x0000.
    SimProfile(0x120F, 0x1210).Revision(0x0002).Endpoint(1).Sensor(2592, 1944, false, 8).Trailer(0)
        .Chip(simchip::kSensor, 0x0000, 0x0018).Board2630(),
};
// clang-format on

}  // namespace vantrel::group06::e3cmos05040kpb
