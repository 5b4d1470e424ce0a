// UCMOS01200KPD (ucmos01200kpd): the 1280 x 960 CMOS sensor on USB 2.0 at 20
// frames a second; colour, 3.75 um pixels. The sensor's registers are written
// one by one with the family's sensor request; it times its own lines and
// frames and sets its own output size. Its start-up table is known only in
// part, so the camera runs against the simulator alone. The camera is the
// 1280 x 960 sensor's (common/sensor_1280_12bit_camera.cpp) with the plain open;
// its gain is one 16-bit value in two registers, and an exposure too long for
// 12 bits of lines is counted in lines twice (or four times ...) as long for
// as long as it lasts, the line written only when it changes.
#pragma once

#include <algorithm>
#include <cstdint>

#include "device/sim_profile.h"
#include "models/common/colour_1280x960.h"
#include "models/common/sensor_1280_12bit_camera.h"
#include "models/core/sim_boards.h"
#include "models/group19/model_names.h"

namespace vantrel::group19::ucmos01200kpd {

using namespace sensor1280x12;

inline constexpr uint32_t kLongestShortFrame = 994;

// The start-up table: 121 rows, of which the first six and the last five
// are known here; the rest are not sent.
inline constexpr RegRow kTable[] = {{kReset, 0x01}, {0x0100, 0x00}, {0x3621, 0x28}, {0x3622, 0x02},
                                    {0x3633, 0xB5}, {0x3634, 0xA4}, Unknown(110),   {0x3622, 0x06},
                                    {0x3630, 0x28}, {0x3313, 0x05}, {0x3639, 0x09}, {0x0100, 0x01}};
static_assert(ProgramRows(kTable) == 121);

inline Shutter ShutterFor(uint32_t us, uint32_t clocks) {
  const auto line = static_cast<uint16_t>(clocks);
  if (line == 0) return {kFewestLines, kShortestFrame, line};
  uint64_t lines = (uint64_t{us} * kClocksPerUs + line / 2) / line;
  // The count itself, not its low 16 bits, is held to the fewest lines.
  if (lines > 0xFFFFFFFFu || lines < kFewestLines) return {kFewestLines, kShortestFrame, line};
  // The line doubles only while it fits its 16 bits; a count still too
  // long then stops at the most the registers hold.
  uint32_t l = line;
  while (lines > kMostLines && l * 2 <= 0xFFFF) {
    lines >>= 1;
    l <<= 1;
  }
  const auto n = static_cast<uint32_t>(std::min<uint64_t>(lines, kMostLines));
  return {n, n > kLongestShortFrame ? n + kFrameBeyondExposure : kShortestFrame, l};
}

// One 16-bit value, high byte then low; a failed first write ends it.
inline GainWords Gain(uint16_t gain) {
  const uint32_t v = gain * 16u / 100u;
  return {static_cast<uint16_t>(v >> 8), static_cast<uint16_t>(v & 0xFF)};
}

inline constexpr Description kSensor = {
    Program(ProgramTarget::kSensor, ProgramEnd::kStops, kTable), false, Gain, true, ShutterFor, 0};

inline constexpr ResolutionRow kResolutions[] = {{1280, 960, 20, 1, 1}, {1280, 720, 20, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS01200KPD", "ucmos01200kpd")
    .Usb(0x11FC)
    .Flags(f::kVariant0 | f::kRaw8).Speed(2, 2).Resolutions(kResolutions).PixelSize(3.75f).Mosaic(kRGGB).Curve()
    .Colour(colour1280x960::kColour).MaxGain(500).Exposure(100, 2000000, 10000).Factory(Sensor1280x12Factory<kSensor>)
    .SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{310, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS01200KPD: a CMOS board that carries the colour 1280 x 960 8-bit sensor's frames, the
    // output size in the sensor's 0x3208/0x320A pairs, no chip read at the open.
    CmosBoardProfile(0x11FC).Sensor(1280, 960, false, 8).OutputSize(0x3208, 0x320A),
};
// clang-format on

}  // namespace vantrel::group19::ucmos01200kpd
