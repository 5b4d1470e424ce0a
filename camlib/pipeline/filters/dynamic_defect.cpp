#include "pipeline/filters/dynamic_defect.h"

#include <utility>

#include "pipeline/core/pipeline.h"
#include "pipeline/kernels/simd.h"

namespace vantrel::pl {
namespace {

struct Thresholds {
  double cold, hot;
};

// The neighbours two pixels away in every direction, in visiting order.
constexpr int kOffsets[8][2] = {{-2, -2}, {-2, 0}, {-2, 2}, {0, -2}, {0, 2}, {2, -2}, {2, 0}, {2, 2}};

// At most eight values: an insertion sort.
template <typename T>
void SortSmall(T* v, int m) {
  for (int i = 1; i < m; ++i)
    for (int j = i; j > 0 && v[j] < v[j - 1]; --j) std::swap(v[j], v[j - 1]);
}

template <typename T>
void Examine(const DefectImage<T>& im, int x, int y, int c, const Thresholds& t) {
  T* centre = im.data + size_t(y) * im.pitch + size_t(x) * im.channels + size_t(c);
  const T v = *centre;
  T values[8];
  int m = 0, cold = 0, hot = 0;
  for (const auto& o : kOffsets) {
    const int ny = y + o[0], nx = x + o[1];
    if (ny < 0 || ny >= im.height || nx < 0 || nx >= im.width) continue;
    const T n = im.data[size_t(ny) * im.pitch + size_t(nx) * im.channels + size_t(c)];
    values[m++] = n;
    if (v < n * t.cold)
      ++cold;
    else if (v * t.hot > n)
      ++hot;
  }
  if (m == 0 || (cold != m && hot != m)) return;
  SortSmall(values, m);
  *centre = m % 2 ? values[m / 2] : T((uint32_t(values[m / 2 - 1]) + values[m / 2]) >> 1);
}

}  // namespace

template <typename T>
void DynamicDefect(const DefectImage<T>& im, uint8_t t1, uint8_t t2) {
  if (!DynamicDefectOn(t1, t2)) return;
  const Thresholds t{t1 * 0.01, t2 * 0.01};
  const int samples = im.channels == 1 ? 1 : 3;
  for (int y = 1; y < im.height - 1; ++y)
    for (int x = 1; x < im.width - 1; ++x)
      for (int c = 0; c < samples; ++c) Examine(im, x, y, c, t);
}

template <typename T>
void DynamicDefectColor(Pipeline<T>* p, T* image, int width, int height) {
  const uint8_t channels = p->channels;
  if (!image || width < 1 || (channels != 3 && channels != 4)) return;
  const size_t pitch = channels == 4 ? size_t(width) * 4 : PaddedPitch<T>(size_t(width) * 3);
  DynamicDefect(DefectImage<T>{image, width, height, pitch, channels}, p->settings.DefectT1, p->settings.DefectT2);
}

template <typename T>
void DynamicDefectMono(T* frame, int width, int height, uint8_t t1, uint8_t t2) {
  if (!frame || width < 1) return;
  DynamicDefect(DefectImage<T>{frame, width, height, size_t(width), 1}, t1, t2);
}

#define VANTREL_DYNAMIC_DEFECT(T)                                          \
  template void DynamicDefect<T>(const DefectImage<T>&, uint8_t, uint8_t); \
  template void DynamicDefectColor<T>(Pipeline<T>*, T*, int, int);         \
  template void DynamicDefectMono<T>(T*, int, int, uint8_t, uint8_t);
VANTREL_DYNAMIC_DEFECT(uint8_t)
VANTREL_DYNAMIC_DEFECT(uint16_t)
#undef VANTREL_DYNAMIC_DEFECT

}  // namespace vantrel::pl
