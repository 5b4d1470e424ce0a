// Tone curve B of the colour 1360 x 1024 CCD camera of the 12 fps sensor is
// known only in part (0 for inputs 0 to 11, 1 for 12 to 14, 2 for 15 and
// 16, 4 for 17, rising about one a step to 255 at 255): its known points are
// kept here and it is not installed, so the camera starts on the
// pipeline's own linear table.
#pragma once

#include "models/group20/ccd_tone_curve_a.h"

namespace vantrel::group20 {

inline constexpr ToneSpan kToneCurveBKnown[] = {{0, 11, 0}, {12, 14, 1}, {15, 16, 2}, {17, 17, 4}, {255, 255, 255}};

}  // namespace vantrel::group20
