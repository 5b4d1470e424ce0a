// UCMOS00300KPA (ucmos00300kpa): the 640 x 480 CMOS sensor, on USB 2.0; colour, 5.6 um pixels.
// Its sensor is identified at the start; the camera is in ucmos00300kpa.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::ucmos00300kpa {

ICam* NewUcmos00300kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{640, 480, 30, 1, 1}, {320, 240, 80, 2, 1}};
inline constexpr ColourData kColour = {
    {256, 256, 256}, {1.56337, -0.584334, 0.0209608, -0.318806, 1.48052, -0.161712, -0.0280176, -0.937636, 1.96565}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS00300KPA", "ucmos00300kpa")
    .Usb(0x6035)
    .Flags(f::kVariant0 | f::kRaw8).Speed(2, 2).Resolutions(kResolutions).PixelSize(5.6f).Mosaic(kGBRG).Curve()
    .Colour(kColour).MaxGain(300).Exposure(111, 192465, 40000).Factory(NewUcmos00300kpa);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{200, kEntry}};

// UCMOS00300KPA's read modes in its sensor's 0x20 and their frames.
constexpr uint16_t kCodes300[2] = {0x1000, 0x1018};

constexpr uint16_t kSizes300[2][2] = {{640, 480}, {320, 240}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS00300KPA: a CMOS board with the colour 640 x 480 8-bit sensor, identified by 0x8243 in
    // its register 0 (read high byte first), 1:1 or 2:1 by its read mode (0x20 = 0x1000, 0x1018).
    CmosBoardProfile(0x6035).Chip(simchip::kSensor, 0x0000, 0x8243).SensorReadHighFirst().Sensor(640, 480, false, 8)
        .SizesByCode(0x20, kCodes300, kSizes300),
};
// clang-format on

}  // namespace vantrel::group21::ucmos00300kpa
