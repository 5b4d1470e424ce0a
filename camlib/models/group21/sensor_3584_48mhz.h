// What the 3584 family's cameras of group 21 share (UCMOS08000KPE,
// UCMOS09100KPC, UCMOS09850KPG): a pixel clock of 48 a microsecond at every
// speed, the clock program (multiplier 32) after the sensor's software
// reset, the colour gain code, the open with the legacy start steps and the
// interface choice, a speed that only marks the window, the reset at the
// stop, exposure counts held at 65535, and a start that reads the sensor's
// identifier at most six times. Description data only.
#pragma once

#include <cstdint>

#include "models/cmos/sensor_3584_camera.h"
#include "models/cmos/sensor_start_rules.h"

namespace vantrel::group21 {

// The clock inside the hold, then 20 ms.
inline constexpr RegRow kClock48[] = {
    {0x0100, 0},  {sensor3584::kHold, 0x0100}, {0x0300, 4}, {0x0302, 1}, {0x0308, 8}, {0x030A, 1}, {0x0304, 4},
    {0x0306, 32}, {sensor3584::kHold, 0},      Pause(20)};

// A camera of these sensors: its start line, line lengths (2 w + K) by
// speed and resolution, the whole frames' lines, its sensor area, and the
// 4:1 resolution's own clock (0 and no rows: the same).
constexpr sensor3584::Description Sensor48(uint16_t startLine, const uint16_t (&lineBase)[6][3],
                                           const uint16_t (&stillLines)[3], const sensor3584::StillWindow* stills,
                                           const sensor3584::WindowRule* windows, uint32_t quarterClocks = 0,
                                           RowTable quarterClock = {}) {
  sensor3584::Description d = {48,
                               startLine,
                               {},
                               {},
                               Rows(kClock48),
                               true,
                               true,
                               ColourBandGainCode,
                               true,
                               stills,
                               windows,
                               quarterClocks,
                               quarterClock,
                               sensor3584::kSixReads};
  for (int s = 0; s < 6; ++s)
    for (int r = 0; r < 3; ++r) d.lineBase[s][r] = lineBase[s][r];
  for (int r = 0; r < 3; ++r) d.stillLines[r] = stillLines[r];
  return d;
}

}  // namespace vantrel::group21
