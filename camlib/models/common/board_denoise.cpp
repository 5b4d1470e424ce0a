/*
 * Computes the filter's two tables and queues 29 board writes, 22 from `p`, 6 from `q` and the
 * control word, whose send result is returned.
 */
#include "models/common/board_denoise.h"

#include "models/sonycmos/sony_bulk.h"
#include "usb/board_checks.h"

namespace vantrel {

HRESULT SendBoardDenoise(CSonyCmos& cam, uint8_t strength, uint16_t weights, uint16_t control) {
  int16_t p[64] = {}, q[25] = {};
  const int word = CalcDenoiseTable(strength, p, q);
  constexpr uint8_t kLine[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 16, 19, 22, 25, 28, 31, 36, 41, 46, 51};
  constexpr uint8_t kSquare[] = {0, 1, 6, 10, 11, 12};
  BulkList list(kBoardTarget);
  uint16_t reg = weights;
  for (uint8_t i : kLine) {
    list.B(reg, static_cast<uint16_t>(p[i]));
    reg = static_cast<uint16_t>(reg + 0x100);
  }
  // The register runs on from the first loop, so q[0] lands at `weights` + 0x1600.
  for (uint8_t i : kSquare) {
    list.B(reg, static_cast<uint16_t>(q[i]));
    reg = static_cast<uint16_t>(reg + 0x100);
  }
  list.B(control, static_cast<uint16_t>(word));
  return SendBulk(cam, list);
}

}  // namespace vantrel
