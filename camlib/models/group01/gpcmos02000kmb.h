// GPCMOS02000KMB's description: the sensor's start-up programs, its
// registers named in the sensor's map, its entry and its simulator profile.
// Data only: the camera is in gpcmos02000kmb.cpp.
#pragma once

#include <cstdint>

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group01/factories.h"
#include "models/group01/tables.h"
#include "models/sensor/sensor_1920x1080_map.h"
#include "models/sonycmos/sony_bulk.h"

namespace vantrel::group01::gpcmos02000kmb {

// The sensor's registers on the board's I2C bus and its target in the bulk
// lists.
namespace sensor = sensor1920x1080::sensor;
inline constexpr uint16_t kTarget = sensor::kTarget;
// The board counts lines in clocks of this rate.
inline constexpr double kClockMHz = 37.125;

// clang-format off
inline constexpr BulkRecord kProgramA[] = {
    {0x0134, 0x305C, 0x18}, {0x0134, 0x305C, 0x18}, {0x0134, 0x305D, 0x03}, {0x0134, 0x305E, 0x20},
    {0x0134, 0x305F, 0x01}, {0x0134, 0x315E, 0x1A}, {0x0134, 0x3164, 0x1A}, {0x0134, 0x3444, 0x20},
    {0x0134, 0x3445, 0x25}, {0x0134, 0x3480, 0x49}};
// clang-format on
// 67 records, of which the first and last five are known.
// clang-format off
inline constexpr BulkRecord kProgramB[] = {
    {0x0134, 0x3004, 0x10}, {0x0134, 0x300F, 0x00}, {0x0134, 0x3010, 0x21}, {0x0134, 0x3011, 0x02},
    {0x0134, 0x3012, 0x64}, BulkUnknown(57),        {0x0134, 0x3451, 0x00}, {0x0134, 0x3452, 0xFF},
    {0x0134, 0x3453, 0x00}, {0x0134, 0x3454, 0x37}, {0x0134, 0x3455, 0x00}};
// clang-format on
inline constexpr BulkRecord kProgramC[] = {{0x0134, 0x300C, 0x00}, {0x0134, 0x300D, 0x00}, {0x0134, 0x300E, 0xF0},
                                           {0x0134, 0x3000, 0x00}, {0x0134, 0x3003, 0x00}, BulkPause(10)};

// Its entry: its main start-up program is known only in part, so the camera
// runs against the simulator only.
// clang-format off
inline constexpr Model kEntry =
    Model(u"GPCMOS02000KMB", "gpcmos02000kmb").Usb3(0x14C2, 0x14C3, u"GPCMOS02000KMB USB2")
        .Flags(kCmos | f::kRoiHardware | f::kMono | f::kUsb3 | f::kSt4 | f::kRaw12 | f::kTriggerSoftware |
               f::kTriggerSingle | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kLensPorts)
        .Speed(2, 2).Resolutions(kRes1920x1080at140).PixelSize(2.9f).Mosaic(kMono).ConversionGain(1).BlackLevel(1)
        .MaxGain(15000).Exposure(100, 1000000000, 10000).Factory(CreateGpcmos02000kmb).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{320, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // The bulk-list board's row (sim/sony_bulk.cpp) with the sensor's shutter in 0x3020 to 0x3022,
    // counted back from the frame's end less one line.
    SimProfile(0x14C2, 0x14C3).SensorShutter(sensor::kShutter, 3, {true, 1}),
};
// clang-format on

}  // namespace vantrel::group01::gpcmos02000kmb
