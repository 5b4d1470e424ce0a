// The tone curves of the older CMOS cameras of this group, 256 8-bit points
// each rising from 0 to 255: curve A of U3CMOS09850KMA and UCMOS09850KPD,
// curve B of UCMOS03100KPE and curve C of UCMOS05100KPD. Only their first
// points are known, so they are kept here and not installed: these cameras
// start on the pipeline's own linear table.
#pragma once

#include <cstdint>

namespace vantrel::group19 {

inline constexpr uint8_t kToneCurveAFirst[] = {0, 0, 0, 0, 1, 1, 1, 2, 3, 4, 5};
inline constexpr uint8_t kToneCurveBFirst[] = {0, 0, 1, 1, 2, 2, 4, 5, 6, 8, 9};
inline constexpr uint8_t kToneCurveCFirst[] = {0, 0, 1, 1, 2, 2, 4, 5, 6, 7, 8};

}  // namespace vantrel::group19
