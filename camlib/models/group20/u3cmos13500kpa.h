// U3CMOS13500KPA (u3cmos13500kpa): the 4096 x 3286 CMOS sensor, binned or
// skipped at 2:1 and 4:1; colour, 1.4 um pixels. Each row answers two
// product ids: the second pair is other hardware, with its own clock,
// start-up rows and a window 4 columns wider that the board is told.
// The model is its description, kSensor, which the generic CMOS camera runs
// (common/sensor_4096_twin_camera.cpp).
#pragma once

#include "device/sim_profile.h"
#include "models/cmos/sensor_4096_twin_camera.h"
#include "models/common/cmos_curve_tables.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::u3cmos13500kpa {

// A description on the 4096 x 3286 sensor's large-format camera of two
// hardwares. Its other hardware's ids end in 0xCB14 and 0xDB14; no FPGA of it
// frames the picture (its version is not read); a failed row ends the start,
// and the other hardware's start begins with the legacy step 3.
inline constexpr Sensor4096Twin kSensor = {{0xCB14, 0xDB14}, 0, true, true};

inline constexpr ResolutionRow kResolutions[] = {{4096, 3286, 7, 1, 1}, {2048, 1644, 22, 2, 1}, {1024, 822, 60, 4, 1}};

// The default tone table, known only in part: kept, not installed.
inline constexpr cmoscurves::PartialCurve kDefaultLut = cmoscurves::kCurveD;

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS13500KPA", "u3cmos13500kpa")
    .Usb3(0xC014, 0xD014, u"U3CMOS13500KPA(USB2.0)").SecondIds(0xCB14, 0xDB14)
    .Flags(f::kVariant0 | f::kBinSkip | f::kUsb3 | f::kDdrAny | f::kRaw8).Speed(3, 3).Resolutions(kResolutions)
    .Stills(3).PixelSize(1.4f).Mosaic(kGBRG).Curve().Skipping().Colour(kColour13500kpa).MaxGain(300)
    .Exposure(100, 2000000, 85000).Factory(Sensor4096TwinFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{390, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS13500KPA: the colour 4096 x 3286 sensor identified by 0x2E in the first byte of its
    // register 0, the output size in its 16-bit 0x034C/0x034E, of which the other hardware (its
    // second pair of ids) drops 4 columns.
    SimProfile(0xC014, 0xD014).Endpoint(1).Chip(simchip::kSensor, 0x0000, 0x2E00).SensorReadHighFirst()
        .Sensor(4096, 3286, false, 8).Trailer(0).OutputSizeWords(0x034C, 0x034E),
    SimProfile(0xCB14, 0xDB14).Endpoint(1).Chip(simchip::kSensor, 0x0000, 0x2E00).SensorReadHighFirst()
        .Sensor(4096, 3286, false, 8).Trailer(0).OutputSizeWords(0x034C, 0x034E).VariantColumns(4),
};
// clang-format on

}  // namespace vantrel::group20::u3cmos13500kpa
