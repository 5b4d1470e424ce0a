// The window rule of UCMOS03100KPF, which UCMOS05100KPD's fourth board
// shares: corners on 16-pixel steps (the top and left down, the bottom and
// right up past them, but not past the frame's edge), at least 368 x 304
// inside the resolution's frame; all zero, the whole frame.
#pragma once

#include <cstdint>

#include "device/cam_types.h"
#include "models/core/sensor_rules.h"

namespace vantrel::group19 {

inline void NormalizeRoiSixteen(RECT* r, int32_t fullWidth, int32_t fullHeight) {
  constexpr int32_t kStep = 16, kLeastWidth = 368, kLeastHeight = 304;
  if (!r) return;
  if (r->top % kStep) r->top -= r->top % kStep;
  if (r->left % kStep) r->left -= r->left % kStep;
  if (r->bottom % kStep) r->bottom = (r->bottom / kStep + 1) * kStep;
  if (r->right % kStep) r->right = (r->right / kStep + 1) * kStep;
  // A frame whose size is not a multiple of the step (1944 rows, 486, 648
  // columns) would get a window past its last row or column: the edge
  // rounded up stops at the frame's.
  if (fullWidth > 0 && r->right > fullWidth) r->right = fullWidth;
  if (fullHeight > 0 && r->bottom > fullHeight) r->bottom = fullHeight;
  if (r->left == 0 && r->top == 0 && r->right == 0 && r->bottom == 0) {
    *r = {0, 0, fullWidth, fullHeight};
    return;
  }
  if (r->right - r->left < kLeastWidth || (r->left == 0 && r->right == 0)) {
    if (fullWidth - r->right > r->left)
      r->right = r->left + kLeastWidth;
    else
      r->left = r->right - kLeastWidth;
  }
  if (r->bottom - r->top < kLeastHeight) {
    if (fullHeight - r->bottom > r->top)
      r->bottom = r->top + kLeastHeight;
    else
      r->top = r->bottom - kLeastHeight;
  }
}

// The rule inside the frame of the model's resolution row `res`; nothing
// for a null rectangle.
inline void NormalizeRoiSixteenOf(RECT* r, const CamModel* model, uint8_t res) {
  if (!r) return;
  const ResolutionRow* row = ResolutionRowOf(model, res);
  NormalizeRoiSixteen(r, row ? row->width : 0, row ? row->height : 0);
}

}  // namespace vantrel::group19
