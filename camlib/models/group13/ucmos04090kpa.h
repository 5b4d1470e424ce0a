// UCMOS04090KPA: the colour 2688 x 1520 sensor of 2.9 um pixels behind the
// bridge chip on USB 2.0, in four crops: the sensor's 49.5 MHz build with
// its own clock list, the 2630 chip's whole program with mode 2, line
// lengths by speed and crop whatever the link.
#pragma once

#include "device/sim_profile.h"
#include "models/c2630/chip2630_desc.h"
#include "models/c2630/sensor_0608_desc.h"
#include "models/common/shutter_frame_2630_camera.h"
#include "models/group13/model_names.h"

namespace vantrel::group13::ucmos04090kpa {

// clang-format off
inline constexpr RegRow kClock[] = {
    {0x300C, 0x3B}, {0x300D, 0x2A}, {0x314C, 0xC6}, {0x314D, 0x00}, {0x315A, 0x02}, {0x3168, 0xA0},
    {0x316A, 0x7E}, {0x319E, 0x01}, {0x3A18, 0x8F}, {0x3A19, 0x00}, {0x3A1A, 0x4F}, {0x3A1B, 0x00},
    {0x3A1C, 0x47}, {0x3A1D, 0x00}, {0x3A1E, 0x37}, {0x3A1F, 0x01}, {0x3A20, 0x4F}, {0x3A21, 0x00},
    {0x3A22, 0x87}, {0x3A23, 0x00}, {0x3A24, 0x4F}, {0x3A25, 0x00}, {0x3A26, 0x7F}, {0x3A27, 0x00},
    {0x3A28, 0x3F}, {0x3A29, 0x00}};
// clang-format on

// Lines by crop and speed, the same on either link.
// clang-format off
inline constexpr sensor0608::Lines kLines = {{
    {{7200, 5400, 3600}, {7200, 5400, 3600}},
    {{5400, 4050, 2700}, {5400, 4050, 2700}},
    {{4400, 3300, 2200}, {4400, 3300, 2200}},
    {{3600, 2700, 1800}, {3600, 2700, 1800}}}};
// clang-format on
inline constexpr ShutterFrameSensor kSensor =
    sensor0608::Camera(49.5, Rows(kClock), Rows(kChipProgram70Whole<2>), kLines);

inline constexpr ResolutionRow kResolutions[] = {
    {2688, 1520, 8, 1, 1}, {2040, 1520, 11, 1, 1}, {1512, 1512, 13, 1, 1}, {1344, 760, 30, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS04090KPA", "ucmos04090kpa")
    .Usb(0x1475)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kDdrAny | f::kCg | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Stills(4).PixelSize(2.9f).Mosaic(kGRBG).Curve().Colour(kColour2688)
    .MaxGain(5000).Exposure(200, 2000000, 70000).Factory(ShutterFrameFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{160, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS04090KPB, UCMOS04090KPA and UCMOS04090KPC: the same board and 2688 x 1520 sensor.
    SimProfile(0x1475, 0x1476).Revision(0x0002).Endpoint(1).Sensor(2688, 1520, false, 8).Trailer(0)
        .Chip(simchip::kSensor, 0x3429, 0x0806).Board2630(),
};
// clang-format on

}  // namespace vantrel::group13::ucmos04090kpa
