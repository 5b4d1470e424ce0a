// E3CMOS04090KPB: the colour 2688 x 1520 sensor of 2.9 um pixels behind the
// bridge chip, in four crops: the sensor's 66 MHz build, the 2630 chip's
// whole program with mode 1, line lengths by speed, crop and link.
#pragma once

#include "device/sim_profile.h"
#include "models/c2630/chip2630_desc.h"
#include "models/c2630/sensor_0608_desc.h"
#include "models/common/shutter_frame_2630_camera.h"
#include "models/group13/model_names.h"

namespace vantrel::group13::e3cmos04090kpb {

inline constexpr ShutterFrameSensor kSensor =
    sensor0608::Camera(66.0, Rows(sensor0608::kClock66), Rows(kChipProgram70Whole<1>), sensor0608::kLines66);

inline constexpr ResolutionRow kResolutions[] = {
    {2688, 1520, 26, 1, 1}, {2040, 1520, 35, 1, 1}, {1512, 1512, 47, 1, 1}, {1344, 760, 106, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS04090KPB", "e3cmos04090kpb")
    .Usb3(0x1499, 0x149A, u"E3CMOS04090KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kDdrAny | f::kCg | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Stills(4).PixelSize(2.9f).Mosaic(kGRBG).Curve().Colour(kColour2688)
    .MaxGain(5000).Exposure(200, 2000000, 70000).Factory(ShutterFrameFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{90, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS04090KPB, UCMOS04090KPA and UCMOS04090KPC: the same board and 2688 x 1520 sensor.
    SimProfile(0x1499, 0x149A).Revision(0x0002).Endpoint(1).Sensor(2688, 1520, false, 8).Trailer(0)
        .Chip(simchip::kSensor, 0x3429, 0x0806).Board2630(),
};
// clang-format on

}  // namespace vantrel::group13::e3cmos04090kpb
