// The camera of U3CMOS04900KPA's 2560 x 1922 CMOS sensor: the generic camera
// on the CMOS transport with a sensor of its own (u3cmos04900kpa_camera.cpp
// says why), which a model of a later group runs too with fewer checks in
// its start.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"

namespace vantrel {
struct ICam;
struct CamModel;
}  // namespace vantrel

namespace vantrel::u3cmos04900kpa_camera {

// By resolution (0 for any past 2): the line length on the fast link in
// bin/skip mode 0 and 1, on USB 2.0 in 0 and 1; the window's rows, read
// mode in mode 0 and 1, blanking as the lines.
struct Mode {
  uint16_t line[4];
  uint16_t rows;
  uint16_t read[2];
  uint16_t blank[4];
};
inline constexpr Mode kModes[3] = {{{3460, 3460, 6560, 6560}, 0x781, {0, 0}, {450, 450, 2000, 2000}},
                                   {{3200, 2520, 3280, 3280}, 0x77F, {0x11, 1}, {960, 620, 1000, 1000}},
                                   {{3840, 1840, 3840, 2040}, 0x77F, {0x33, 3}, {1600, 600, 1600, 700}}};

// The sensor's exposure lines (bits 16 to 19 in 0x08, the rest in 0x09),
// the blanking (0x05) each mode writes beside its line, and the clock
// program's multiplier (high byte of 0x11) over one more than its divider
// (0x12) of a 12 MHz reference: what the simulator's chart decodes.
inline constexpr uint16_t kSimLinesHigh = 0x08, kSimLines = 0x09, kSimBlanking = 0x05, kSimMultiplier = 0x11,
                          kSimDivider = 0x12;
inline constexpr uint32_t kSimReferenceKHz = 12000;
// Each mode's line by the blanking written with it, in clocks of the PLL: a
// blanking that two modes write names one line.
inline constexpr std::array<SimKeyedLine, 12> kSimLineOfBlanking = [] {
  std::array<SimKeyedLine, 12> lines = {};
  for (size_t m = 0; m < 3; ++m)
    for (size_t k = 0; k < 4; ++k) lines[m * 4 + k] = {kModes[m].blank[k], 0, kModes[m].line[k]};
  return lines;
}();

// The simulator's profile of a row of this camera under its two
// identifiers: the window it counts in its columns (0x04) and rows (0x03)
// less one, 1, 2 or 4 a pixel by its read mode (0x22); its exposure in lines
// of its mode's length, picked by the blanking the mode writes, at its PLL's
// clock.
constexpr SimProfile SimProfileOf(uint16_t id, uint16_t twin) {
  return SimProfile(id, twin)
      .Endpoint(1)
      .Sensor(2560, 1922, false, 8)
      .Trailer(1)
      .WindowCounts(0x04, 0x03, 0x22)
      .KeyedLines(kSimLines, kSimBlanking, kSimLineOfBlanking, kSimLinesHigh)
      .PllClock(kSimMultiplier, kSimDivider, kSimReferenceKHz);
}

ICam* NewU3cmos04900kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
// The same camera whose start ends on a failed write only at the reset's
// raise, the clock program and 0x20.
ICam* NewU3cmos04900kpaFewerStartChecks(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

}  // namespace vantrel::u3cmos04900kpa_camera
