// What the tests of the group 3 cameras whose sensor sits behind the board's
// bridge share beside the rows: the board's writes alone, and the line
// length last written through the bridge.
#pragma once

#include "models_group3/bridge_row_kinds.h"
#include "support/group2_camera.h"

namespace vantrel::test {

using namespace bridge3;  // NOLINT: the shared rows

// The board's writes alone, single and from bulk lists, in order.
inline std::vector<StampedRow> BoardRows(const CmosCamera& cam) {
  std::vector<StampedRow> out;
  for (const StampedRow& r : SonyWrites(cam))
    if (r.row.kind == 'B') out.push_back(r);
  return out;
}

// The line length last written to the sensor's held pair 0x02D8/0x02D9
// through the bridge, 0 for none.
inline uint16_t HeldLineLength(const std::vector<StampedRow>& rows) {
  uint16_t line = 0;
  for (const StampedRow& r : rows) {
    if (r.row.kind != 'B' || r.row.reg != 0x1002) continue;
    if (r.row.value >> 8 == 0xD8) line = static_cast<uint16_t>((line & 0xFF00) | (r.row.value & 0xFF));
    if (r.row.value >> 8 == 0xD9) line = static_cast<uint16_t>((line & 0xFF) | (r.row.value & 0xFF) << 8);
  }
  return line;
}

}  // namespace vantrel::test
