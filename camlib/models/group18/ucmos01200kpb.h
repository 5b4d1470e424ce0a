// UCMOS01200KPB (ucmos01200kpb): the 1280 x 960 CMOS sensor on USB 2.0;
// colour, 3.75 um pixels. The sensor's 16-bit registers are written one by
// one with the family's sensor request; it times its own lines and frames
// and sets its own output size, the board only carries the frames. Its
// start-up table is known only in part, so the camera runs against the
// simulator alone. The camera is the 1280 x 960 sensor's
// (common/sensor_1280_12bit_camera.cpp), opened with the legacy steps; its gain
// is written coarse and fine one by one, and an exposure too long for the
// 12-bit count stops at the most it holds (a longer count would lose its top
// bits and become a short exposure).
#pragma once

#include <algorithm>
#include <cstdint>

#include "device/sim_profile.h"
#include "models/common/colour_1280x960.h"
#include "models/common/sensor_1280_12bit_camera.h"
#include "models/core/sim_boards.h"
#include "models/group18/model_names.h"

namespace vantrel::group18::ucmos01200kpb {

using namespace sensor1280x12;

// The sensor's start-up table: 121 rows, of which the reset, the stream
// off and the stream on (last) are known here; the rest are not sent. Among
// the rows not placed here: the gain 0x3E08/0x3E09 (0x7F, 0x1F early, then
// 0x03, 0x10), the line 0x320C/0x320D (0x07, 0x08) and 0x3E01 (0x3E), all
// written again by the start's own steps.
inline constexpr RegRow kTable[] = {{kReset, 0x01}, {0x0100, 0x00}, Unknown(118), {0x0100, 0x01}};
static_assert(ProgramRows(kTable) == 121);

inline Shutter ShutterFor(uint32_t us, uint32_t line) {
  if (line == 0) return {kFewestLines, kShortestFrame, line};
  const uint64_t q = (uint64_t{us} * kClocksPerUs + line / 2) / line;
  if (q > 0xFFFFFFFFu) return {kFewestLines, kShortestFrame, line};
  const auto lines = static_cast<uint32_t>(std::min<uint64_t>(q, kMostLines));
  if (lines < kFewestLines) return {kFewestLines, kShortestFrame, line};
  return {lines, std::max(kShortestFrame, lines + kFrameBeyondExposure), line};
}

// Coarse and fine, one by one: the first write's result is not checked.
inline GainWords Gain(uint16_t gain) {
  return {static_cast<uint16_t>(gain / 1600), static_cast<uint16_t>(gain * 4u / 25u & 0xFF)};
}

inline constexpr Description kSensor = {
    Program(ProgramTarget::kSensor, ProgramEnd::kStops, kTable), true, Gain, false, ShutterFor, 1800};

inline constexpr ResolutionRow kResolutions[] = {{1280, 960, 20, 1, 1}, {1280, 720, 20, 1, 1}};
inline constexpr ColourData kColour = colour1280x960::kColour;

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS01200KPB", "ucmos01200kpb")
    .Usb(0x1207)
    .Flags(f::kVariant0 | f::kRaw8).Speed(2, 2).Resolutions(kResolutions).PixelSize(3.75f).Mosaic(kRGGB).Curve()
    .Colour(kColour).MaxGain(500).Exposure(100, 2000000, 10000).Factory(Sensor1280x12Factory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{10, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS01200KPB: a CMOS board that carries the colour 1280 x 960 8-bit sensor's frames, the
    // output size in the sensor's 0x3208/0x320A pairs, no chip read at the open.
    CmosBoardProfile(0x1207).Sensor(1280, 960, false, 8).OutputSize(0x3208, 0x320A),
};
// clang-format on

}  // namespace vantrel::group18::ucmos01200kpb
