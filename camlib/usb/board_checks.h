// Checks and tables the board logic needs from the host: whether a set of
// regions can be read out by the board (the grid split is device/roi_list's),
// and the coefficients of the board's denoise filter. Pure functions.
#pragma once

#include <cstdint>
#include <vector>

#include "device/cam_types.h"
#include "device/roi_list.h"

namespace vantrel {

// The board's 64 one-dimensional and 5 x 5 two-dimensional coefficients for
// a denoise strength: 8 for strength 0 (only the first of each set), else 0.
int CalcDenoiseTable(uint8_t strength, int16_t out1d[64], int16_t out2d[25]);

}  // namespace vantrel
