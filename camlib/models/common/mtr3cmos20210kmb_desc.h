// MTR3CMOS20210KMB: the square monochrome 4496 x 4496 sensor of 2.74 um
// pixels (chip 0x541A) at 74.25 MHz on MTR3CMOS12290KMB's design: full
// resolution, 2 x 2 and 4 x 4, each binned or skipped (skipping by
// default), with a timing value that follows each line length. Its second
// program is known only by its length and some rows: the camera runs
// against the simulator only. Its description is
// common/mtr3cmos20210kmb_tables.h.
#pragma once

#include "models/common/mtr3cmos20210kmb_tables.h"
#include "models/core/entry_names.h"

namespace vantrel::mtr3cmos20210kmb_desc {

using namespace entrynames;

namespace f = modelflag;

inline constexpr ResolutionRow kResolutions[] = {
    {4496, 4496, 17, 1, 1}, {2240, 2240, 17, 2, 1}, {1120, 1120, 17, 4, 1}};

}  // namespace vantrel::mtr3cmos20210kmb_desc
