// UCMOS13500KPC (ucmos13500kpc): the 4096 x 3288 CMOS sensor, on USB 2.0; colour, 1.4 um pixels.
// Two sensor builds, told apart at the open, with their own clocks, line
// lengths and programs.
// The model is its description, kSensor, which the generic CMOS camera runs
// (common/sensor_4096_two_board_camera.cpp).
#pragma once

#include "device/sim_profile.h"
#include "models/cmos/sensor_4096_two_board_camera.h"
#include "models/core/sim_boards.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::ucmos13500kpc {

// A description on the two-board 4096 x 3288 sensor's camera (the board's
// variant told apart at the open, request 0x2E). Its other board has a fixed
// clock: the speed writes the line alone and the exposure counts 48 clocks a
// microsecond at every speed; a failed clock program ends the start, a still
// ends with the restart word, and the exposure's lines are truncated.

// The line length by speed 0 to 5 and resolution: the variant's, the other
// board's (no clock multiplier).
inline constexpr uint32_t kVariantLines[6][3] = {{6000, 4200, 3000}, {5700, 3600, 2700}, {5400, 3300, 2400},
                                                 {5100, 3000, 2100}, {4800, 2700, 1800}, {4500, 2400, 1500}};
inline constexpr twoboard4096::PlainSpeed kPlainSpeeds[6] = {{0, {9300, 5200, 3200}}, {0, {9100, 5000, 3000}},
                                                             {0, {8900, 4800, 2800}}, {0, {8700, 4600, 2600}},
                                                             {0, {8500, 4400, 2400}}, {0, {8300, 4200, 2200}}};
inline constexpr twoboard4096::PlainSpeed kPlainOther = {0, {4500, 4500, 4500}};
inline constexpr uint32_t kPlainClocks[6] = {48, 48, 48, 48, 48, 48};
// The other board's clock.
inline constexpr RegRow kPlainClock[] = {{0x0300, 8}, {0x0302, 2}, {0x0308, 8},
                                         {0x030A, 4}, {0x0304, 4}, {0x0306, 128}};

inline constexpr TwoBoard4096 kSensor = {kVariantLines,     kPlainSpeeds, kPlainOther, kPlainClocks,
                                         Rows(kPlainClock), true,         true,        true};

inline constexpr ResolutionRow kResolutions[] = {{4096, 3288, 3, 1, 1}, {2048, 1644, 11, 2, 1}, {1024, 822, 32, 4, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS13500KPC", "ucmos13500kpc")
    .Usb(0x6014)
    .Flags(f::kVariant0 | f::kBinSkip | f::kRaw8).Speed(5, 5).Resolutions(kResolutions).Stills(3).PixelSize(1.4f)
    .DefaultResolution(2).Mosaic(kGBRG).Curve().Skipping().Colour(kColour13500kpb).MaxGain(300)
    .Exposure(400, 2000000, 85000).Factory(TwoBoard4096Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{380, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS13500KPC: UCMOS13500KPA's board and sensor.
    CmosBoardProfile(0x6014).Chip(simchip::kSensor, 0x0000, 0x2E00).SensorReadHighFirst().Sensor(4096, 3288, false, 8)
        .OutputSizeWords(0x034C, 0x034E).VariantColumns(4),
};
// clang-format on

}  // namespace vantrel::group21::ucmos13500kpc
