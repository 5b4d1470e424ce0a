// UCMOS01300KPA (ucmos01300kpa): the 1280 x 1024 CMOS sensor on USB 2.0 at
// 1:1, 2:1 and 4:1; colour, 3.6 um pixels. Its firmware takes the sensor's
// paged 8-bit registers under request numbers of its own (0x12 read, 0x13
// write) and its speed as a request of its own. The camera is the paged
// 1280 x 1024 sensor's (common/paged_1280_camera.cpp) at three speeds.
#pragma once

#include <cstdint>

#include "device/sim_profile.h"
#include "models/common/paged_1280_camera.h"
#include "models/core/sim_boards.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::ucmos01300kpa {

// The sensor's gain code of a gain in percent: q = percent x 44 / 100 as q
// from 1 to 127, 128 + q / 2 from 128 to 255, 384 + q / 4 from 256 to 511,
// else unity (44).
inline uint16_t GainCode(uint16_t percent) { return Paged1280GainCode(percent); }

// The line at speeds 0, 1 and 2 or beyond, and the speed request's index.
inline constexpr uint32_t kLineOf[3] = {6704, 3352, 1676};
inline constexpr uint16_t kSpeedIndexOf[3] = {1, 2, 3};
inline constexpr Paged1280 kSensor = {kLineOf, 3, kSpeedIndexOf};

inline constexpr ResolutionRow kResolutions[] = {{1280, 1024, 15, 1, 1}, {640, 512, 26, 2, 1}, {320, 256, 50, 4, 1}};
inline constexpr ColourData kColour = {
    {256, 256, 256}, {1.97787, -0.895394, -0.0824724, -0.411348, 1.77948, -0.368129, -0.0926084, -1.29428, 2.38689}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS01300KPA", "ucmos01300kpa")
    .Usb(0xF130)
    .Flags(f::kVariant0 | f::kRaw8).Speed(2, 2).Resolutions(kResolutions).PixelSize(3.6f).Mosaic(kGBRG).Curve()
    .Colour(kColour).MaxGain(300).Exposure(140, 2000000, 44000).Factory(Paged1280Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{410, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS01300KPA: a CMOS board that carries the colour 1280 x 1024 8-bit sensor's frames, its
    // sensor registers written with request 0x13, no chip read at the open; 1:1, 2:1 or 4:1 by its
    // read mode (0x20 = 0, 12, 48).
    // Its exposure in lines (0x09) of 24 MHz clocks, each line its speed's, picked by the index
    // of the board's speed request.
    CmosBoardProfile(0xF130).Sensor(1280, 1024, false, 8).SensorWriteRequest(0x13)
        .SizesByCode(0x20, kCodes1300, kSizes1300).KeyedLines(0x09, kSimSpeedRequestKey, 24000, kSpeedIndexOf, kLineOf),
};
// clang-format on

}  // namespace vantrel::group20::ucmos01300kpa
