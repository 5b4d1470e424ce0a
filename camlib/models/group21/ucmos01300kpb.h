// UCMOS01300KPB (ucmos01300kpb): the 1280 x 1024 CMOS sensor, on USB 2.0; colour, 3.6 um pixels.
// The paged sensor's camera (common/paged_1280_camera.cpp) at two speeds; a
// failed window ends its start.
#pragma once

#include "device/sim_profile.h"
#include "models/common/paged_1280_camera.h"
#include "models/core/sim_boards.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::ucmos01300kpb {

// The line at speeds 0 and 1, and the speed request's index.
inline constexpr uint32_t kLineOf[2] = {3352, 1676};
inline constexpr uint16_t kSpeedIndexOf[2] = {2, 3};
inline constexpr Paged1280 kSensor = {kLineOf, 2, kSpeedIndexOf, true};

inline constexpr ResolutionRow kResolutions[] = {{1280, 1024, 15, 1, 1}, {640, 512, 26, 2, 1}, {320, 256, 50, 4, 1}};
inline constexpr ColourData kColour = {
    {256, 256, 256}, {1.97787, -0.895394, -0.0824724, -0.411348, 1.77948, -0.368129, -0.0926084, -1.29428, 2.38689}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS01300KPB", "ucmos01300kpb")
    .Usb(0x6130)
    .Flags(f::kVariant0 | f::kRaw8).Speed(1, 1).Resolutions(kResolutions).PixelSize(3.6f).Mosaic(kGBRG).Curve()
    .Colour(kColour).MaxGain(300).Exposure(140, 2000000, 44000).Factory(Paged1280Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{240, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS01300KPB: the same board and sensor, its lines its two speeds'.
    CmosBoardProfile(0x6130).Sensor(1280, 1024, false, 8).SensorWriteRequest(0x13)
        .SizesByCode(0x20, kCodes1300, kSizes1300).KeyedLines(0x09, kSimSpeedRequestKey, 24000, kSpeedIndexOf, kLineOf),
};
// clang-format on

}  // namespace vantrel::group21::ucmos01300kpb
