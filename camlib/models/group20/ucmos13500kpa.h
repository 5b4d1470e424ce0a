// UCMOS13500KPA (ucmos13500kpa): the 4096 x 3288 CMOS sensor on USB 2.0,
// binned or skipped at 2:1 and 4:1; colour, 1.4 um pixels. Its board comes
// in two variants, told apart at the open (request 0x2E): the variant
// changes the sensor's clock, the clock the exposure counts lines in and the
// mode programs, and reads a still twice.
// The model is its description, kSensor, which the generic CMOS camera runs
// (common/sensor_4096_two_board_camera.cpp).
#pragma once

#include "device/sim_profile.h"
#include "models/cmos/sensor_4096_two_board_camera.h"
#include "models/core/sim_boards.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::ucmos13500kpa {

// A description on the two-board 4096 x 3288 sensor's camera with the first
// board's tables, its exposure's lines rounded to the nearest.
inline constexpr TwoBoard4096 kSensor = twoboard4096::FirstBoard(false);

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS13500KPA", "ucmos13500kpa")
    .Usb(0xA014)
    .Flags(f::kVariant0 | f::kBinSkip | f::kRaw8).Speed(5, 5).Resolutions(kRes4096x3288).Stills(3).PixelSize(1.4f)
    .DefaultResolution(2).Mosaic(kGBRG).Curve().Skipping().Colour(kColour13500kpa).MaxGain(300)
    .Exposure(400, 2000000, 85000).Factory(TwoBoard4096Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{310, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS13500KPA and UCMOS00920KPA: a CMOS board that carries the colour 4096 x 3288 8-bit sensor's
    // frames, the sensor identified by 0x2E in the first byte of its register 0, the output size in its
    // 16-bit 0x034C/0x034E, of which the variant board drops 4 columns.
    CmosBoardProfile(0xA014).Chip(simchip::kSensor, 0x0000, 0x2E00).SensorReadHighFirst().Sensor(4096, 3288, false, 8)
        .OutputSizeWords(0x034C, 0x034E).VariantColumns(4),
};
// clang-format on

}  // namespace vantrel::group20::ucmos13500kpa
