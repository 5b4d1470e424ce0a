// MTR3CMOS08020KPB: the colour 2832 x 2832 sensor of sensor_2832.h with
// chip 0x546B, and stills in either readout: the still switch programs the
// new mode in standby and sends the exposure again for its line time. Its
// second start program is known only by its ends: the camera runs against
// the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/board74.h"
#include "models/boards/board7425.h"
#include "models/core/sim_boards.h"
#include "models/group03/model_names.h"
#include "models/group03/sensor_2832.h"

namespace vantrel::group03::mtr3cmos08020kpb {

using sensor2832::Sen;

// 139 records; the 122 between these are not known here.
// clang-format off
inline constexpr RegRow kProgram2[] = {
    Sen(0x0204, 0xA8), Sen(0x0205, 0x02), Sen(0x023C, 0x02), Sen(0x02D0, 0x28), Sen(0x02D1, 0x0B),
    Sen(0x02D2, 0x28), Sen(0x02D3, 0x0B), Sen(0x02E5, 0x02), Sen(0x0400, 0x15), Sen(0x042B, 0x06),
    Sen(0x0433, 0x50), Sen(0x043C, 0x19), Unknown(122),      Sen(0x1B26, 0xFF), Sen(0x1B27, 0x0F),
    Sen(0x1B28, 0x00), Sen(0x1B29, 0x00), Sen(0x1C34, 0x0A)};
// clang-format on

inline constexpr Sensor2832Desc kSensor = {sensor2832::Board(0x546B, kProgram2), true};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS08020KPB", "mtr3cmos08020kpb")
    .Usb3(0x15C6, 0x15C7, u"MTR3CMOS08020KPB(USB2.0)")
    .Flags(kIoLineBoard | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kVariantAny | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(sensor2832::kResolutions).Stills(2).IoLines(4).PixelSize(2.74f).Mosaic(kRGGB).Curve()
    .Colour(sensor2832::kColour).MaxGain(5000).Exposure(32, 15000000, 2000)
    .Factory(Sensor2832Factory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{230, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS08020KPB: MTR3CMOS08020KPA's board with chip 0x546B.
    SonyBoardProfile(0x15C6, 0x15C7).Chip(simchip::kBoard, 0xFF00, 0x546B).Sensor(2832, 2832, false, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board7425::kClockMHz))
        .SensorShutter(vantrel::board74::sensor::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group03::mtr3cmos08020kpb
