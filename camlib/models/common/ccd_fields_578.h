// The interlaced 748-column CCD read as two fields of 289 lines, odd rows
// first, on its fixed 14 or 28 MHz timing: the program of the 578-line
// cameras of more than one group. It differs from the 576-line cameras' in
// the pulse rows and two exchanged pattern rows; some cameras count the
// frame's blocks from the resolution, others from the frame's bytes.
#pragma once

#include "models/ccd/ccd_sensor.h"

namespace vantrel {

inline constexpr AfeReplacement kFields578Rows[] = {{0x52C, 0x1060}, {0x538, 0x820}};

inline constexpr CcdSensor Fields578(bool blocksFromWindow) {
  CcdSensor s = TwoFieldSensor({212, 960, 133, 25, 314}, 289);
  s.afeRows.rows = kFields578Rows;
  s.afeRows.count = 2;
  s.afeRows.pulseLow = 0x2A;
  s.blocksFromWindow = blocksFromWindow;
  return s;
}

// The same sensor on a board without a frame gate: its frames flow from the
// start-up on, and a trigger is the family's refusal.
inline constexpr CcdSensor Ungated(CcdSensor s) {
  s.trigger = CcdTrigger::kNone;
  return s;
}

}  // namespace vantrel
