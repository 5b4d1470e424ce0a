// The region rule of the 2592 x 1944 sensor's cameras that read 1, 2 or 4
// sensor columns a pixel (UCMOS05100KPD's first camera, UCMOS05100KPF): even
// rows, columns on the resolution's step (2, 4 at resolution 1, 8 at 2), the
// left edge moved down to it and the right one up past it.
#pragma once

#include <cstdint>

#include "device/cam_types.h"

namespace vantrel {

inline void NormalizeRoiOnReadStep(RECT* rect, uint32_t res) {
  if (!rect) return;
  const int32_t step = res == 1 ? 4 : res == 2 ? 8 : 2;
  if (rect->top % 2 != 0) rect->top -= 1;
  if (rect->bottom % 2 != 0) rect->bottom += 1;
  if (const int32_t r = rect->left % step) rect->left -= r;
  if (const int32_t r = rect->right % step) rect->right = rect->right - r + step;
}

}  // namespace vantrel
