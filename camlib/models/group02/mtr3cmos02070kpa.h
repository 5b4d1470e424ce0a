// MTR3CMOS02070KPA: the colour 1920 x 1080 sensor of chip 0x385B on the
// Sony I/O-line board (sensor/mtr3cmos02070_desc.h): its entry and its
// simulator profile; the camera is in mtr3cmos02070kpa.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group02/factories.h"
#include "models/group02/model_names.h"
#include "models/sensor/mtr3cmos02070_desc.h"

namespace vantrel::group02::mtr3cmos02070kpa {

inline constexpr ResolutionRow kResolutions[] = {{1920, 1080, 121, 1, 1}};

// clang-format off
inline constexpr Model kEntry =
    Model(u"MTR3CMOS02070KPA", "MTR3CMOS02070KPA").Usb3(0x15DF, 0x15E0, u"MTR3CMOS02070KPA(USB2.0)")
        .Flags(kIoLineBoard | f::kUsb3 | f::kRaw10 | f::kIsp | f::kBlackLevel | f::kVariantAny | f::kPreciseFrameRate)
        .Speed(9, 0).Resolutions(kResolutions).IoLines(3).PixelSize(3.75f).Mosaic(kRGGB).Curve()
        .Colour({{459, 256, 471}, {1.520931, -0.335167, -0.185764, -0.36887, 1.80379, -0.43492, 0.132781, -0.675226,
               1.542445}})
        .MaxGain(5000).Exposure(30, 15000000, 5000)
        .Factory(CreateMtr3cmos02070kpa);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{240, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // Chip 0x385B in board register 0xFF00, version byte and word, the sensor behind the bridge, bulk
    // records to the board, crop at 0x0800 (units of 4)/0x0900, line length 0x0700 and frame length
    // 0x0500/0x0600; lines and I/O ticks at 50 MHz; the sensor's 17-bit shutter in 0x0220 to 0x0222,
    // counted back from the board's frame length.
    SonyBoardProfile(0x15DF, 0x15E0).Chip(simchip::kBoard, 0xFF00, 0x385B).Versions(56, 0x0102).Sensor(1920, 1080, false, 10)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).Timing(50000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).SensorShutter(sensor::kShutter, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group02::mtr3cmos02070kpa
