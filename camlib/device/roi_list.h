// The check every transport makes of a list of regions read out at once:
// whether the sensor can read them side by side, and the readout that
// encloses them. A pure function.
#pragma once

#include <cstdint>
#include <vector>

#include "device/cam_types.h"

namespace vantrel {

// Regions side by side in columns and rows: `out` (passed zeroed) becomes
// their enclosing readout, the widths (heights) of differing columns (rows)
// added up. Regions of differing spans must sit on the alignments and must
// not overlap an earlier region's span; else E_INVALIDARG.
HRESULT ValidateRoiN(RECT* out, const RECT* regions, uint32_t count, uint32_t xAlign, uint32_t yAlign,
                     uint32_t widthAlign, uint32_t heightAlign);

// A region's extent along one axis: from inclusive, to exclusive.
struct Span {
  int32_t from, to;
  bool operator==(const Span& o) const { return from == o.from && to == o.to; }
};

// Regions listed row by row as a regular grid: their column and row spans,
// or E_INVALIDARG when they are not one. Frame-grabber and PCIe cameras take
// their regions as these lists.
HRESULT SplitRoiN(const RECT* regions, uint32_t count, std::vector<Span>* columns, std::vector<Span>* rows);

}  // namespace vantrel
