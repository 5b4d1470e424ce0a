// U3CMOS01230KPA: the colour 1280 x 960 sensor of identifier 0x67 over the
// board's I2C master, on the board without I/O lines, 3.75 um pixels; full
// frame or 640 x 480, binned or skipped (skipping by default). The sensor
// and its rows are those of the first-generation board's camera
// (common/sensor_1280x960_desc.h); this board is asked its version word
// only when a caller wants it, so its rows and its frames' 4-byte tail
// never follow it.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_1280x960_desc.h"
#include "models/core/sim_boards.h"
#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos01230kpa {

inline constexpr Sensor1280x960Desc kSensor = sensor1280x960::VersionOnRequest(sensor1280x960::kBinOrSkip);

inline constexpr ResolutionRow kResolutions[] = {{1280, 960, 60, 1, 1}, {640, 480, 60, 2, 1}};
inline constexpr ColourData kColour = {
    {457, 256, 457}, {1.435878, -0.262339, -0.173539, -0.267113, 1.464192, -0.197079, 0.097605, -0.607669, 1.510064}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS01230KPA", "u3cmos01230kpa")
    .Usb3(0x10C1, 0x10CE, u"U3CMOS01230KPA(USB2.0)")
    .Flags(kEveryRow | f::kRoiHardware | f::kBinSkip | f::kUsb3 | f::kRaw12)
    .Speed(2, 2).Resolutions(kResolutions).PixelSize(3.75f).Mosaic(kRGGB).Curve().Skipping()
    .Colour(kColour).MaxGain(5000).Exposure(105, 15000000, 10000).Factory(Sensor1280x960Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{20, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS01230KPA: E3CMOS01230KPA's first revision on a board without I/O lines, never asked its
    // version word at open (0x0500 in 0xFEFF when asked); every frame followed by 4 bytes.
    SonyBoardProfile(0x10C1, 0x10CE).Chip(simchip::kI2c, 0x3054, 0x67).VersionWord(0xFEFF, 0x0500)
        .Sensor(1280, 960, false, 12).Trailer(4).Crop(0xA200, 0xA400, 4)
        .Timing(24610, 0x8000, 0x4000, 0x5000).SensorWindow(0x303C, 0x3038, 0x3003).SlowerClockWhile(0x3006, 0x22, 4)
        .SensorShutter({sensor1280x960::kShutter, 3, {true, 1}, true}),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos01230kpa
