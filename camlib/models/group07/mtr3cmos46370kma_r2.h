// MTR3CMOS46370KMA's second board version: its catalogue entry; the description is common/mtr3cmos46370kma_r2_desc.h.
#pragma once

#include "device/sim_profile.h"
#include "models/common/mtr3cmos46370kma_r2_desc.h"
#include "models/group07/model_names.h"

namespace vantrel::group07::mtr3cmos46370kmar2 {

using namespace mtr3cmos46370kmar2_desc;

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS46370KMA", "mtr3cmos46370kma_r2")
    .Usb3(0x1343, 0x1344, u"MTR3CMOS46370KMA(USB2.0)")
    .Flags(kFlags)
    .Speed(2, 2).Resolutions(kResolutions).Stills(8).PixelSize(4.63f).Mosaic(kMono)
    .ConversionGain(1).BlackLevel(1).MaxGain(5000).Exposure(100, 15000000, 10000)
    .SimulatorOnly()
    .Factory(Sensor8256Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{170, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS46370KMA's second board: chip 0x294A in board register 0xFFFF, feature byte 56, version
    // word 0x0600 in 0xFEFF, the monochrome 8176 x 5616 12-bit sensor's lists by request 0xDB, the crop
    // at 0xA200 (units of 4)/0xA400, 68-byte trailer; lines of 54 MHz in the sensor (0x3084, the frame
    // from 0x30A9, in thousands of lines while 0x300E/0x300F hold the long-exposure count).
    SimProfile(0x1343, 0x1344).Endpoint(1).Chip(simchip::kBoard, 0xFFFF, 0x294A).Versions(56, 0)
        .VersionWord(0xFEFF, 0x0600).Sensor(8176, 5616, true, 12).WideSamplesAt(0x0200).Crop(0xA200, 0xA400, 4)
        .Trailer(68).SensorLines(54.0, 0x3084, 0x30A9).ThousandsPair(0x300E).SensorShutter(0x302C, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group07::mtr3cmos46370kmar2
