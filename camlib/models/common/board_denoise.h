// The board-side denoise filter of the later cooled boards: its weights
// from the strength's tables, one register each from `weights` on in steps
// of 0x100 (the 1-D table's first eleven, then every third and every fifth
// entry, six entries of the 5 x 5 table), the control word last, in one
// bulk list.
#pragma once

#include <cstdint>

#include "host/types.h"

namespace vantrel {

class CSonyCmos;

HRESULT SendBoardDenoise(CSonyCmos& cam, uint8_t strength, uint16_t weights, uint16_t control);

}  // namespace vantrel
