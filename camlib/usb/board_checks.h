// Checks and tables the board logic needs from the host: whether a set of
// regions can be read out by the board, how they split into a grid, and the
// coefficients of the board's denoise filter. Pure functions.
#pragma once

#include <cstdint>
#include <vector>

#include "device/cam_types.h"
#include "device/roi_list.h"

namespace vantrel {

// A region: left, top, right, bottom; right and bottom exclusive.
struct Span {
  int32_t from, to;
  bool operator==(const Span& o) const { return from == o.from && to == o.to; }
};

// Regions listed row by row as a regular grid: their column and row spans,
// or E_INVALIDARG when they are not one.
HRESULT SplitRoiN(const RECT* regions, uint32_t count, std::vector<Span>* columns, std::vector<Span>* rows);

// The board's 64 one-dimensional and 5 x 5 two-dimensional coefficients for
// a denoise strength: 8 for strength 0 (only the first of each set), else 0.
int CalcDenoiseTable(uint8_t strength, int16_t out1d[64], int16_t out2d[25]);

}  // namespace vantrel
