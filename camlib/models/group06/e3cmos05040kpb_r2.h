// E3CMOS05040KPB_R2: the colour 2592 x 1944 camera of the C2630 family whose
// sensor has 16-bit addresses and values and one global gain register, read
// in full or reduced 2 x 2 or 4 x 4 by the sensor, binned or skipped
// (skipped by default): the 2630 chip's 70-pair program, the sensor's reset,
// clock and settings lists (the rows known here; the rest are unknown and
// never sent), its identifier, window by resolution, line lengths by speed,
// window and link. Simulator-only.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/c2630/chip2630_desc.h"
#include "models/c2630/sensor_0457_desc.h"
#include "models/common/global_gain_2630_camera.h"
#include "models/group06/model_names.h"

namespace vantrel::group06::e3cmos05040kpbr2 {

// clang-format off
// The settings: 292 pairs with a sequencer program among them, no waits.
inline constexpr RegRow kSettings[] = {
    {0x301A, 0x0210}, {0x3042, 0x0000}, {0x3044, 0x4580}, {0x30EE, 0x1136},
    Unknown(279),
    {0x301A, 0x0210}, {0x301E, 0x00A8}, {0x301A, 0x0218}, {0x30EE, 0x1136}, {0x3F2C, 0x442E}, {0x301A, 0x0210},
    {0x301E, 0x001A}, {0x301A, 0x0218}, {0x3120, 0x0005}};
// clang-format on
static_assert(std::size(kSettings) - 1 + 279 == 292, "the settings' pairs");

inline constexpr GlobalGainSensor kSensor = {Rows(kChipProgram70<3>),
                                             sensor0457::kChipWait,
                                             Rows(sensor0457::kReset),
                                             Rows(sensor0457::kClock),
                                             Rows(kSettings),
                                             Rows(sensor0457::kStreaming),
                                             {{8, 2, kAllResolutions, 0, 0, 320, 32, false}, true, true, false},
                                             5880,
                                             5880,
                                             sensor0457::kClockMHz,
                                             {{20, 13, 10}, {44, 28, 22}},
                                             3,
                                             // Binned, then skipped.
                                             {{1, 4, 11, 8, {0x4041, 0x4041}, 148, {3288, 3288}, true, 4},
                                              {2, 4, 9, 4, {0x48C3, 0x40C3}, 74, {3700, 3000}, false, 2},
                                              {4, 4, 13, 4, {0x49C7, 0x41C7}, 44, {3700, 1636}, false, 2}}};

inline constexpr ResolutionRow kResolutions[] = {{2592, 1944, 15, 1, 1}, {1296, 972, 30, 2, 1}, {648, 486, 100, 4, 1}};

// clang-format off
inline constexpr Model kEntry =
    Model(u"E3CMOS05040KPB", "e3cmos05040kpb_r2").Usb3(0x1375, 0x1376, u"E3CMOS05040KPB(USB2.0)")
        .Flags(f::kVariant0 | f::kRoiHardware | f::kBinSkip | f::kUsb3 | f::kDdrAny | f::kRaw8)
        .Speed(2, 2).Resolutions(kResolutions).Stills(3).PixelSize(2.2f).Mosaic(kRGGB).Curve().Skipping()
        .Colour({{457, 256, 403}, {1.921999, -0.668022, -0.253977, -0.373770, 1.725966, -0.352196, 0.068250,
               -1.004341, 1.936091}})
        .MaxGain(500).Exposure(50, 2000000, 70000).Factory(GlobalGainFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{170, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS05040KPB and its second sensor: the same board, 2592 x 1944 sensors of 16-bit values, the
    // first of 8-bit addresses (0x18 the first byte of register 0x00), the second of identifier 0x0457 in
    // register 0x0000.
    SimProfile(0x1375, 0x1376).Revision(0x0002).Endpoint(1).Sensor(2592, 1944, false, 8).Trailer(0)
        .Chip(simchip::kSensor, 0x0000, 0x5704).Board2630(),
};
// clang-format on

}  // namespace vantrel::group06::e3cmos05040kpbr2
