// UCMOS05100KMA (ucmos05100kma): the 2592 x 1944 CMOS sensor, on USB 2.0; monochrome, 2.2 um pixels.
// The model is its description, kSensor, which the generic CMOS camera runs
// (common/sensor_5100_usb2_camera.cpp): the 2592 x 1944 sensor of fixed lines by resolution and mode,
// equal gains on its four channels and its window's columns counted from the
// right edge.
#pragma once

#include "device/sim_profile.h"
#include "models/cmos/sensor_5100_usb2_camera.h"
#include "models/core/sim_boards.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::ucmos05100kma {

// The start: the reset pulse, the start's PLL, 0x49 and 0x20; the first
// failure ends it.
inline constexpr RegRow kStart[] = {{0x0D, 1}, Pause(30), {0x0D, 0},    Pause(30), {0x10, 0x51}, {0x11, 0x1001},
                                    {0x12, 3}, Pause(30), {0x10, 0x53}, Pause(10), {0x49, 0},    {0x20, 0x4040}};

// The line in clocks by resolution, binned and skipped.
inline constexpr Sensor5100Usb2 kSensor = {
    {{3528, 3528}, {5016, 2544}, {4008, 1648}}, Rows(kStart), {100, 100, 100, 100}, true};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS05100KMA", "ucmos05100kma")
    .Usb(0x6511)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kBinSkip | f::kRaw8).Speed(6, 6).Resolutions(kRes2592x1944)
    .Stills(3).PixelSize(2.2f).DefaultResolution(1).Mosaic(kMono).Skipping().MaxGain(300).Exposure(294, 2000000, 70000)
    .Factory(Sensor5100Usb2Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{300, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS05100KMA, UCMOS05100KPG (both identifiers) and UCMOS05100KPH: the same board with the
    // monochrome and the colour 2592 x 1944 sensor.
    // Its exposure in lines of the PLL's clock, each a constant of its description by read mode.
    CmosBoardProfile(0x6511).Sensor(2592, 1944, true, 8).WindowCounts(4, 3, 0x22)
        .PllLines(sensor5100usb2::kLinesHigh, sensor5100usb2::kLines, sensor5100usb2::kBlanking, 0x11, 0x12,
                  sensor5100usb2::kReferenceMHz * 1000)
        .PllFixedLines(0x22,
                       {{sensor5100usb2::kModes[0].read[0], sensor5100usb2::kModes[0].read[1]},
                        {sensor5100usb2::kModes[1].read[0], sensor5100usb2::kModes[1].read[1]},
                        {sensor5100usb2::kModes[2].read[0], sensor5100usb2::kModes[2].read[1]}},
                       kSensor.fixedLines),
};
// clang-format on

}  // namespace vantrel::group21::ucmos05100kma
