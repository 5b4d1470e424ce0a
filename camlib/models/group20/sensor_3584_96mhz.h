// What the 16-bit-register sensors counted at 96 clocks a microsecond share
// on the CMOS boards of UCMOS09850KPE, UCMOS08000KPA, UCMOS09100KPA and
// UCMOS09850KPF: the clock program inside the hold, the stop's reset, the
// deferred speed (a speed in force answering S_FALSE); and the 3584 x 2748
// sensor's own line lengths and gain code. Description data only.
#pragma once

#include "models/cmos/sensor_3584_camera.h"
#include "models/cmos/sensor_start_rules.h"

namespace vantrel::group20 {

// The clock: multiplier 24 inside the hold, then 20 ms.
inline constexpr RegRow kClock96[] = {
    {0x0100, 0},  {sensor3584::kHold, 0x0100}, {0x0300, 6}, {0x0302, 1}, {0x0308, 12}, {0x030A, 1}, {0x0304, 1},
    {0x0306, 24}, {sensor3584::kHold, 0},      Pause(20)};

// The 3584 sensor's gain code in seven bands of b = percent x 105 / 100,
// 0x0069 beyond.
inline uint16_t GainCode3584(uint32_t percent) { return StepBandGainCode(percent, 7, 0x0069); }

// A camera of these sensors: its start line, line lengths by speed and
// resolution, still lines, gain code, sensor area and board: the USB 2.0
// board opened with the legacy steps and the interface selected, or
// (`interfaceOpen` false) the board opened without them.
constexpr sensor3584::Description Sensor96(uint16_t startLine, const uint16_t (&lineBase)[6][3],
                                           const uint16_t (&stillLines)[3], uint16_t (*gainCode)(uint32_t),
                                           const sensor3584::StillWindow* stills, const sensor3584::WindowRule* windows,
                                           bool interfaceOpen) {
  sensor3584::Description d = {
      96,      startLine, {},       {},   Rows(kClock96),
      true,    true,      gainCode, true, stills,
      windows, 0,         {},       {},   interfaceOpen ? nullptr : &boards::kCmosPlainSensorWindow};
  for (int s = 0; s < 6; ++s)
    for (int r = 0; r < 3; ++r) d.lineBase[s][r] = lineBase[s][r];
  for (int r = 0; r < 3; ++r) d.stillLines[r] = stillLines[r];
  return d;
}

// The 3584 sensor's line lengths: 2 w + K by speed and resolution, and the
// whole frames'.
inline constexpr uint16_t kLineBase3584[6][3] = {{6000, 5000, 6000}, {4000, 3000, 3500}, {3500, 2500, 3000},
                                                 {3000, 2000, 2500}, {2500, 1500, 1800}, {1832, 916, 1208}};
inline constexpr uint16_t kStillLines3584[3] = {13168, 8584, 4792};

}  // namespace vantrel::group20
