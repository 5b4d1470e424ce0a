// E3CMOS04090KPA: the colour camera of the C2630 family that reads four
// crops of a 2688-pixel-wide sensor with shutter and frame-length
// registers, conversion gain in the sensor: the 2630 chip's start-up
// program, the sensor's lists (the rows known here; the rest are unknown
// and never sent), its identifier, crops, frame rule and line lengths by
// speed and link. Simulator-only.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/c2630/chip2630_desc.h"
#include "models/c2630/sensor_0608_desc.h"
#include "models/common/shutter_frame_2630_camera.h"
#include "models/group06/model_names.h"

namespace vantrel::group06::e3cmos04090kpa {

// clang-format off
// The analogue settings: 78 pairs.
inline constexpr RegRow kAnalogue[] = {
    {0x30BE, 0x5E}, {0x30BF, 0x06}, {0x31A1, 0x00}, {0x31D4, 0x30},
    Unknown(71),
    {0x3798, 0xBF}, {0x3798, 0x07}, {0x37B0, 0x37}};
// clang-format on
static_assert(std::size(kAnalogue) - 1 + 71 == 78, "the analogue list's pairs");

inline constexpr ShutterFrameSensor kSensor = sensor0608::Camera(
    66.0, Rows(sensor0608::kClock66), Rows(kChipProgram70<1>), sensor0608::kLines66, Rows(kAnalogue));

inline constexpr ResolutionRow kResolutions[] = {
    {2688, 1520, 26, 1, 1}, {2040, 1520, 35, 1, 1}, {1512, 1512, 47, 1, 1}, {1344, 760, 106, 1, 1}};

// clang-format off
inline constexpr Model kEntry =
    Model(u"E3CMOS04090KPA", "e3cmos04090kpa").Usb3(0x149B, 0x149C, u"E3CMOS04090KPA(USB2.0)")
        .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kDdrAny | f::kCg | f::kRaw8)
        .Speed(2, 2).Resolutions(kResolutions).Stills(4).PixelSize(2.9f).Mosaic(kGRBG).Curve()
        .Colour({{447, 256, 447}, {1.536909, -0.396421, -0.140488, -0.329873, 1.643539, -0.313666, 0.112907,
               -0.675251, 1.562344}})
        .MaxGain(5000).Exposure(200, 2000000, 70000).Factory(ShutterFrameFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{110, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS04090KPA and E3CMOS05040KPA: the same board, sensors of 2688 x 1520 (identifier 0x0608 in
    // 0x3429) and 2592 x 1944 (its first byte 0x38 in 0x302E), each reply's first byte the high one.
    SimProfile(0x149B, 0x149C).Revision(0x0002).Endpoint(1).Sensor(2688, 1520, false, 8).Trailer(0)
        .Chip(simchip::kSensor, 0x3429, 0x0806).Board2630(),
};
// clang-format on

}  // namespace vantrel::group06::e3cmos04090kpa
