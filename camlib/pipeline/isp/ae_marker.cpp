#include "pipeline/isp/ae_marker.h"

#include <algorithm>

#include "pipeline/kernels/simd.h"

namespace vantrel::pl {

template <typename T>
void MarkAeRect(Pipeline<T>* p, T* image, int32_t w, int32_t h) {
  if (++p->aeMarkerFrames % 4 == 1) return;  // one frame in four shows the image unchanged
  const size_t spp = p->channels, pitch = PaddedPitch<T>(size_t(w) * spp);
  const T all = T(~T(0));
  const size_t n = std::min<size_t>(spp, 3);  // the fourth sample is carried along
  // The rectangle is kept inside the image: a stale one never writes past it.
  const Rect& rc = p->aeRect;
  const int32_t left = std::max(rc.left, 0), right = std::min(rc.right, w);
  const int32_t top = std::max(rc.top, 0), bottom = std::min(rc.bottom, h);
  for (int32_t y = top; y < bottom; ++y) {
    T* row = image + size_t(h - 1 - y) * pitch;
    for (int32_t x = left; x < right; ++x)
      for (size_t k = 0; k < n; ++k) row[size_t(x) * spp + k] = T(all - row[size_t(x) * spp + k]);
  }
}

template void MarkAeRect<uint8_t>(Pipeline<uint8_t>*, uint8_t*, int32_t, int32_t);
template void MarkAeRect<uint16_t>(Pipeline<uint16_t>*, uint16_t*, int32_t, int32_t);

}  // namespace vantrel::pl
