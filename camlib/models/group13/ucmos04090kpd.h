// UCMOS04090KPD: UCMOS04090KPB's sensor and camera, second build, without
// the black level (its table F holds the black level's registers at 0).
#pragma once

#include "device/sim_profile.h"
#include "models/c2630/sensor_3308_desc.h"
#include "models/common/shutter_frame_2630_camera.h"
#include "models/group13/model_names.h"

namespace vantrel::group13::ucmos04090kpd {

inline constexpr ShutterFrameSensor kSensor =
    WithKeptFpgaVersion(sensor3308::Camera(Rows(sensor3308::kTableFZeroBlack), 0));

inline constexpr ResolutionRow kResolutions[] = {{2688, 1520, 8, 1, 1}, {1344, 760, 29, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS04090KPD", "ucmos04090kpd")
    .Usb(0x1524)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kDdrAny | f::kCg | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Stills(2).PixelSize(2.9f).Mosaic(kGRBG).Curve().Colour(kColour2688)
    .MaxGain(800).Exposure(200, 2000000, 70000).Factory(ShutterFrameFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{230, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS04090KPB and UCMOS04090KPD: the same board, the 2688 x 1520 sensor of identifier 0x3308 in 0x3CBC.
    SimProfile(0x1524).Revision(0x0002).Endpoint(1).Sensor(2688, 1520, false, 8).Trailer(0)
        .Chip(simchip::kSensor, 0x3CBC, 0x0833).Board2630(),
};
// clang-format on

}  // namespace vantrel::group13::ucmos04090kpd
