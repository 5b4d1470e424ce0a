// UCMOS09850KPE (ucmos09850kpe): the 3584 x 2748 CMOS sensor on USB 2.0 with
// a window in hardware, binned or skipped; colour, 1.67 um pixels. The
// sensor's 16-bit registers are written with the family's sensor request; it
// sets its own window, output size, line and frame lengths, and a new speed
// or bin/skip mode reaches it with the window before the next frame.
// The model is its description, kSensor, which the generic CMOS camera runs
// (common/sensor_3584_camera.cpp).
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group20/model_names.h"
#include "models/group20/sensor_3584_96mhz.h"

namespace vantrel::group20::ucmos09850kpe {

// The 3584 x 2748 sensor's camera at 96 clocks a microsecond, its line
// lengths by speed, its clock program after the sensor's software reset, the
// gain in seven bands, the plain open and the reset at the stop.
inline constexpr sensor3584::Description kSensor = Sensor96(9000, kLineBase3584, kStillLines3584, GainCode3584,
                                                            sensor3584::kStillWindows, sensor3584::kWindows, false);

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS09850KPE", "ucmos09850kpe")
    .Usb(0xA010)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kBinSkip | f::kRaw8).Speed(5, 5).Resolutions(kRes3584x2748).Stills(3)
    .PixelSize(1.67f).DefaultResolution(2).Mosaic(kGBRG).Curve().Skipping().Colour(kColour09850kpe).MaxGain(300)
    .Exposure(400, 2000000, 300000).Factory(Sensor3584Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{300, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS09850KPE: UCMOS09850KPD's board and sensor, its frames paced by the sensor's line length
    // (0x300C) and frame length (0x300A, 0x300B never written) at 96 MHz.
    CmosBoardProfile(0xA010).Chip(simchip::kSensor, 0x0000, 0x2C00).SensorReadHighFirst().Sensor(3584, 2748, false, 8)
        .OutputSizeWords(0x034C, 0x034E).Timing(96000, 0x300C, 0x300B, 0x300A),
};
// clang-format on

}  // namespace vantrel::group20::ucmos09850kpe
