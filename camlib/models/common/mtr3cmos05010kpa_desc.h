// MTR3CMOS05010KPA: the colour 2448 x 2048 sensor of 2.74 um pixels (chip
// 0x541A) at 74.25 MHz on MTR3CMOS12290KMB's design: full resolution, read
// over the sensor's whole width and cropped by the board, and a 2 x 2 mode
// the board crops; the board's colour processing, off for raw stills. Its
// second program is known only by its length and some rows: the camera
// runs against the simulator only. Its description is
// common/mtr3cmos05010kpa_tables.h.
#pragma once

#include "models/common/entry_names.h"
#include "models/common/mtr3cmos05010kpa_tables.h"

namespace vantrel::mtr3cmos05010kpa_desc {

using namespace entrynames;

namespace f = modelflag;

inline constexpr ResolutionRow kResolutions[] = {{2448, 2048, 63, 1, 1}, {1216, 1024, 208, 2, 1}};

}  // namespace vantrel::mtr3cmos05010kpa_desc
