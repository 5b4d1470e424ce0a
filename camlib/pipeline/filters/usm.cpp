#include "pipeline/filters/usm.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "pipeline/core/convert.h"
#include "pipeline/core/pipeline.h"
#include "pipeline/kernels/sample_ops.h"
#include "pipeline/kernels/simd.h"

namespace vantrel::pl {
namespace {

// Binomial rows for kernels of up to 7 taps, by n / 2.
constexpr double kFixedRows[4][7] = {
    {1.0},
    {0.25, 0.5, 0.25},
    {0.0625, 0.25, 0.375, 0.25, 0.0625},
    {0.03125, 0.109375, 0.21875, 0.28125, 0.21875, 0.109375, 0.03125},
};

// A line of samples `step` apart, `length` long.
template <typename T>
struct Line {
  const T* src;
  T* dst;
  size_t step;
  int length;
};

template <typename T>
void BlurLine(const Line<T>& l, const double* w, int n) {
  const int r = n / 2;
  for (int x = 0; x < l.length; ++x) {
    const int first = std::max(0, r - x), last = std::min(n, l.length - x + r);
    double sum = 0, weight = 0;
    for (int t = first; t < last; ++t) sum += w[t] * l.src[size_t(x + t - r) * l.step];
    for (int t = first; t < last; ++t) weight += w[t];
    l.dst[size_t(x) * l.step] = T(ClampTrunc(sum / weight + 0.5, sizeof(T) == 1 ? 0xFF : 0xFFFF));
  }
}

int ColourSamples(uint8_t channels) { return channels == 1 ? 1 : 3; }

}  // namespace

void GetGaussianKernel(double* w, int n) {
  double sum = 0;
  if (n <= 7) {
    for (int i = 0; i < n; ++i) sum += kFixedRows[n / 2][i];
    for (int i = 0; i < n; ++i) w[i] = kFixedRows[n / 2][i] / sum;
    return;
  }
  const double sigma = ((n - 1) * 0.5 - 1) * 0.3 + 0.8;
  for (int i = 0; i < n; ++i) {
    const double d = i - (n - 1) * 0.5;
    w[i] = std::exp(-0.5 / (sigma * sigma) * (d * d));
    sum += w[i];
  }
  for (int i = 0; i < n; ++i) w[i] /= sum;
}

template <typename T>
void GaussBlur(const T* src, const UsmImage<T>& dst, T* mid, int n) {
  double w[kMaxGaussTaps];
  GetGaussianKernel(w, n);
  const size_t step = dst.channels, pitch = PaddedPitch<T>(size_t(dst.width) * step);
  const int samples = ColourSamples(dst.channels);
  for (int y = 0; y < dst.height; ++y)
    for (int c = 0; c < samples; ++c)
      BlurLine(Line<T>{src + size_t(y) * pitch + c, mid + size_t(y) * pitch + c, step, dst.width}, w, n);
  for (size_t x = 0; x < size_t(dst.width) * step; x += step)
    for (int c = 0; c < samples; ++c) BlurLine(Line<T>{mid + x + c, dst.data + x + c, pitch, dst.height}, w, n);
}

template <typename T>
void UsmCombine(const T* in, const T* blur, const UsmImage<T>& out, int amount, int threshold, uint32_t max) {
  const size_t step = out.channels, pitch = PaddedPitch<T>(size_t(out.width) * step);
  const int samples = ColourSamples(out.channels);
  for (size_t y = 0; y < size_t(out.height); ++y)
    for (size_t x = 0; x < size_t(out.width) * step; x += step)
      for (int c = 0; c < samples; ++c) {
        const size_t at = y * pitch + x + size_t(c);
        const int32_t v = in[at], d = v - int32_t{blur[at]};
        const int32_t t = std::abs(d) > threshold ? v + ((amount * d) >> 7) : v;
        out.data[at] = T(std::clamp<int32_t>(t, 0, int32_t(max)));
      }
}

namespace {

template <typename T>
bool CombineSimd(const Pipeline<T>* p, const T* in, const T* blur, const UsmImage<T>& out, int amount) {
  if constexpr (sizeof(T) == 1)
    return UsmCombine8Simd(in, blur, out.data, out.width, out.height, out.channels, amount, p->usmThreshold);
  else
    return UsmCombine16Simd(in, blur, out.data, out.width, out.height, out.channels, p->bitDepth, amount,
                            p->usmThreshold);
}

}  // namespace

// This build has no imaging kit, so the blur is always the own separable
// filter, and a blur that was not recomputed is never combined.
template <typename T>
int UsmAmount(const Pipeline<T>* p) {
  return p->usmStrength * 128 / 100;
}

template <typename T>
void ApplyUsm(Pipeline<T>* p, T* image, int width, int height) {
  const int amount = UsmAmount(p);
  if (amount <= 0 || !image || width < 1 || height < 1) return;
  const UsmImage<T> out{image, width, height, p->channels};
  const size_t size = PaddedPitch<T>(size_t(width) * p->channels) * size_t(height);
  UsmBuffers<T>& b = p->usm;
  for (std::vector<T>* v : {&b.input, &b.blur, &b.intermediate})
    if (v->size() < size) v->resize(size);
  std::memcpy(b.input.data(), image, size * sizeof(T));
  const int radius = std::min<int>(p->usmRadius, (kMaxGaussTaps - 1) / 2);
  GaussBlur(b.input.data(), UsmImage<T>{b.blur.data(), width, height, p->channels}, b.intermediate.data(),
            2 * radius + 1);
  if (p->simd && CombineSimd(p, b.input.data(), b.blur.data(), out, amount)) return;
  UsmCombine(b.input.data(), b.blur.data(), out, amount, p->usmThreshold, p->SampleMax());
}

#define VANTREL_USM(T)                                                                     \
  template void GaussBlur<T>(const T*, const UsmImage<T>&, T*, int);                       \
  template void UsmCombine<T>(const T*, const T*, const UsmImage<T>&, int, int, uint32_t); \
  template void ApplyUsm<T>(Pipeline<T>*, T*, int, int);                                   \
  template int UsmAmount<T>(const Pipeline<T>*);
VANTREL_USM(uint8_t)
VANTREL_USM(uint16_t)
#undef VANTREL_USM

}  // namespace vantrel::pl
