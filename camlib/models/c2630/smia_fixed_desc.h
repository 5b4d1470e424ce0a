// The bridge-chip cameras of one row and fixed timings on the SMIA sensor
// of identifier 0x0577 (smia_crop_desc.h): its whole start-up with the 2630
// chip's program of the slower link, the window hook and gain as there;
// their own window places (the binned windows of some start further in),
// line lengths by speed and resolution whatever the link, and exposure
// lines counted in integers at 168 clocks a microsecond, rounded. Data
// only.
#pragma once

#include <cstdint>

#include "models/c2630/smia_crop_desc.h"

namespace vantrel::smiafixed {

// The window's first column and row in full, how much further in the binned
// ones start, and the window's size in full.
struct Place {
  uint16_t column, row, binnedColumn, binnedRow, width, height;
};

// Line lengths a x width + b by speed 0, 1, 2 and above, and by resolution
// (full, 2 x 2, 4 x 4); the one link's.
inline constexpr CropLine kLines[3][3] = {
    {{9, 1440}, {9, 2500}, {10, 680}}, {{6, 3600}, {6, 2500}, {6, 680}}, {{4, 3600}, {4, 2500}, {2, 2500}}};
inline constexpr uint32_t kClocksPerMicro = 168;

constexpr CropSensor Sensor(const Place& p) {
  CropSensor s = smiacrop::Crop(p.column, p.row, p.width, p.height, 3, Rows(smiacrop::kChipProgram<9>));
  s.k[0] = s.k[1] = kClocksPerMicro;
  for (int speed = 0; speed < 3; ++speed)
    for (int link = 0; link < 2; ++link)
      for (int res = 0; res < 3; ++res) s.line[speed][link][res] = kLines[speed][res];
  s.binnedColumn = p.binnedColumn;
  s.binnedRow = p.binnedRow;
  s.lines = CropLines::kRounded;
  return s;
}

}  // namespace vantrel::smiafixed
