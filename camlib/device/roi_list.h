// The check every transport makes of a list of regions read out at once:
// whether the sensor can read them side by side, and the readout that
// encloses them. A pure function.
#pragma once

#include <cstdint>

#include "device/cam_types.h"

namespace vantrel {

// Regions side by side in columns and rows: `out` (passed zeroed) becomes
// their enclosing readout, the widths (heights) of differing columns (rows)
// added up. Regions of differing spans must sit on the alignments and must
// not overlap an earlier region's span; else E_INVALIDARG.
HRESULT ValidateRoiN(RECT* out, const RECT* regions, uint32_t count, uint32_t xAlign, uint32_t yAlign,
                     uint32_t widthAlign, uint32_t heightAlign);

}  // namespace vantrel
