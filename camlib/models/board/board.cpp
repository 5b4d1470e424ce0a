/*
 * Sends a sensor's rows in their given order, lone rows singly and the runs between them as
 * tables, and stops at the first table that fails.
 */
#include "models/board/board.h"

namespace vantrel {

HRESULT Board::WriteRows(const SensorRows& rows) {
  HRESULT hr = S_OK;
  // Two words per row, so even one run holding kMaxRows rows fits.
  uint32_t table[2 * SensorRows::kMaxRows];
  for (uint32_t i = 0; i < rows.Count();) {
    if (rows.IsAlone(i)) {
      WriteAlone(rows.Reg(i), rows.Value(i));
      ++i;
      continue;
    }
    uint32_t n = 0;
    for (; i < rows.Count() && !rows.IsAlone(i); ++i) {
      table[n++] = rows.Reg(i);
      table[n++] = rows.Value(i);
    }
    if ((hr = WriteTable(table, n)) < 0) return hr;
  }
  return hr;
}

}  // namespace vantrel
