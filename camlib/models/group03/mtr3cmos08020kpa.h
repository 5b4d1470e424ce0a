// MTR3CMOS08020KPA: the colour 2832 x 2832 sensor of sensor_2832.h with
// chip 0x546A. Its second start program is known only by its ends: the
// camera runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/board74.h"
#include "models/boards/board7425.h"
#include "models/core/sim_boards.h"
#include "models/group03/model_names.h"
#include "models/group03/sensor_2832.h"

namespace vantrel::group03::mtr3cmos08020kpa {

using sensor2832::Sen;

// 139 records; the 129 between these are not known here.
// clang-format off
inline constexpr RegRow kProgram2[] = {
    Sen(0x0204, 0xA8), Sen(0x0205, 0x02), Sen(0x023C, 0x02), Sen(0x02D0, 0x28), Sen(0x02D1, 0x0B),
    Sen(0x02D2, 0x28), Sen(0x02D3, 0x0B), Sen(0x02E5, 0x02), Sen(0x0400, 0x15), Unknown(129),
    Sen(0x1C34, 0x0A)};
// clang-format on

inline constexpr Sensor2832Desc kSensor = {sensor2832::Board(0x546A, kProgram2)};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS08020KPA", "mtr3cmos08020kpa")
    .Usb3(0x1572, 0x1573, u"MTR3CMOS08020KPA(USB2.0)")
    .Flags(kIoLineBoard | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kVariantAny | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(sensor2832::kResolutions).IoLines(3).PixelSize(2.74f).Mosaic(kRGGB).Curve()
    .Colour({{592, 256, 497}, {1.48765, -0.237005, -0.250651, -0.401775, 1.74707, -0.345297, 0.137823, -0.648191,
             1.51037}})
    .MaxGain(5000).Exposure(32, 15000000, 2000).Factory(Sensor2832Factory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{100, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS08020KPA: the 74 MHz I/O board with chip 0x546A, a colour 2832 x 2832 sensor; bulk
    // records to the board, crop at 0x0800/0x0900; I/O ticks at 50 MHz.
    SonyBoardProfile(0x1572, 0x1573).Chip(simchip::kBoard, 0xFF00, 0x546A).Sensor(2832, 2832, false, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board7425::kClockMHz))
        .SensorShutter(vantrel::board74::sensor::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group03::mtr3cmos08020kpa
