// Tone curve A of the colour 1360 x 1024 CCD cameras is known only in part
// (0 for inputs 0 to 11, 1 for 12 to 17, 2 for 18 to 20, rising about one a
// step to 255 at 255): its known points are kept here and it is not
// installed, so these cameras start on the pipeline's own linear table.
#pragma once

#include <cstdint>

namespace vantrel::group20 {

struct ToneSpan {
  uint8_t first, last, value;
};
inline constexpr ToneSpan kToneCurveAKnown[] = {{0, 11, 0}, {12, 17, 1}, {18, 20, 2}, {255, 255, 255}};

}  // namespace vantrel::group20
