// UCMOS00300KPA (ucmos00300kpa): the 640 x 480 CMOS sensor, on USB 2.0; colour, 5.6 um pixels.
// Its sensor is identified at the start; the camera is in ucmos00300kpa.cpp.
#pragma once

#include <array>
#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group21/model_names.h"
#include "models/sensor/ucmos00300kpa_map.h"

namespace vantrel::group21::ucmos00300kpa {

ICam* NewUcmos00300kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

// Its exposure's clocks a microsecond; the line by resolution and speed; the
// sensor's clock divider by speed.
inline constexpr uint32_t kClocksPerUs = 24;
inline constexpr uint32_t kLineOf[2][3] = {{3536, 2652, 1768}, {2256, 1692, 1128}};
inline constexpr uint16_t kDividerOf[3] = {2, 1, 0};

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

// Each resolution's and speed's line by the read mode and the clock divider
// they write, for the simulator's chart.
inline constexpr std::array<SimKeyedLine, 6> kSimLines = [] {
  std::array<SimKeyedLine, 6> lines = {};
  for (size_t r = 0; r < 2; ++r)
    for (size_t s = 0; s < 3; ++s) lines[r * 3 + s] = {kCodes300[r], kClocksPerUs * 1000, kLineOf[r][s], kDividerOf[s]};
  return lines;
}();

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS00300KPA: a CMOS board with the colour 640 x 480 8-bit sensor, identified by 0x8243 in
    // its register 0 (read high byte first), 1:1 or 2:1 by its read mode (0x20 = 0x1000, 0x1018).
    // Its exposure in lines (0x09) of 24 MHz clocks, each line its resolution's and speed's, picked
    // by the read mode and the clock divider (0x0A).
    CmosBoardProfile(0x6035).Chip(simchip::kSensor, 0x0000, 0x8243).SensorReadHighFirst().Sensor(640, 480, false, 8)
        .SizesByCode(0x20, kCodes300, kSizes300)
        .KeyedLines(ucmos00300kpasensor::kLines, ucmos00300kpasensor::kReadMode, kSimLines, 0,
                    ucmos00300kpasensor::kDivider),
};
// clang-format on

}  // namespace vantrel::group21::ucmos00300kpa
