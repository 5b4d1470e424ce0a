// The rectangle a balance measurement covers, in frame pixels.
#pragma once

#include <algorithm>
#include <cstdint>

#include "base/trace.h"
#include "pipeline/core/tone_tables.h"

namespace vantrel::pl {

// {left, top, right, bottom} (right and bottom exclusive) inside a frame of
// w x h samples.
struct Window {
  int left, top, right, bottom, w, h;
};

// The rectangle in the frame's coordinates: with a region it must lie
// inside the region (else traced and refused) and is moved into it; then it
// is clipped to the frame. False when nothing is left to measure.
inline bool OpenWindow(const char* name, const Rect& r, const int32_t* roi, int32_t width, int32_t height,
                       Window& out) {
  out = Window{r.left, r.top, r.right, r.bottom, width, height};
  if (roi) {
    if (!(r.left >= roi[0] && r.right <= roi[2] && r.top >= roi[1] && r.bottom <= roi[3])) {
      LOG_DEBUG("%s: bad rc, ae = [%d, %d, %d, %d], roi = [%d, %d, %d, %d]", name, r.left, r.top, r.right, r.bottom,
                roi[0], roi[1], roi[2], roi[3]);
      return false;
    }
    // clang-format off
    out = Window{r.left - roi[0], r.top - roi[1], r.right - roi[0], r.bottom - roi[1], roi[2] - roi[0],
                 roi[3] - roi[1]};
    // clang-format on
  }
  out.left = std::max(out.left, 0), out.right = std::min(out.right, out.w);
  out.top = std::max(out.top, 0), out.bottom = std::min(out.bottom, out.h);
  return out.left < out.right && out.top < out.bottom;
}

// Software binning by n >= 2 shrinks every edge and the frame size, each
// rounded down to an even number.
inline void BinWindow(Window& w, uint8_t n) {
  if (n < 2) return;
  for (int* v : {&w.left, &w.top, &w.right, &w.bottom, &w.w, &w.h}) *v = *v / n - ((*v / n) & 1);
}

}  // namespace vantrel::pl
