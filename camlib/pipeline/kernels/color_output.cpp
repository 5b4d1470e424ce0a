#include "pipeline/kernels/color_output.h"

#include <algorithm>

#include "pipeline/core/convert.h"
#include "pipeline/kernels/simd.h"

namespace vantrel::pl {
namespace {

// Visits samples 0..2 of every pixel of the band as (R, G, B) references.
template <typename T, typename Fn>
void ForEachPixel(const ColorOutput<T>& c, Fn fn) {
  const size_t pitch = PaddedPitch<T>(size_t(c.width) * c.spp);
  const int r = c.bgr ? 2 : 0, b = 2 - r;
  for (int y = 0; y < c.rows; ++y) {
    T* p = c.first + size_t(y) * pitch;
    for (int x = 0; x < c.width; ++x, p += c.spp) fn(p[r], p[1], p[b]);
  }
}

// The weights added in the order R, G, B in double precision, truncated.
uint32_t Luma(uint32_t r, uint32_t g, uint32_t b) { return ClampTrunc(r * 0.299 + g * 0.587 + b * 0.114, UINT32_MAX); }

template <typename T>
T Tone(const ColorOutput<T>& c, uint32_t v) {
  return c.tone[std::min(v, c.tableSize - 1)];
}

template <typename T>
void IspOutput(const ColorOutput<T>& c) {
  const uint32_t max = SampleMax<T>(c.depth);
  if (!c.hostLut && !c.mono) return;
  ForEachPixel(c, [&](T& r, T& g, T& b) {
    if (!c.mono) {
      r = Tone(c, r), g = Tone(c, g), b = Tone(c, b);
      return;
    }
    const uint32_t y = std::min(Luma(r, g, b), max);
    r = g = b = c.hostLut ? Tone(c, y) : T(y);
  });
}

template <typename T>
void MonoOutput(const ColorOutput<T>& c) {
  const uint32_t max = SampleMax<T>(c.depth);
  const bool neutral = c.hue == 0 && c.saturation == 128;
  const double rowSum = (c.hsb[0] + c.hsb[1]) + c.hsb[2];
  ForEachPixel(c, [&](T& r, T& g, T& b) {
    const uint32_t luma = Luma(r, g, b);
    const uint32_t index = neutral ? std::min(luma, max) : ClampTrunc(luma * rowSum, max);
    r = g = b = Tone(c, index);
  });
}

// `last(k, v)` gives the sample of colour k for the clamped matrix sum v.
template <typename T, typename Last>
void MatrixOutput(const ColorOutput<T>& c, Last last) {
  const int64_t max = SampleMax<T>(c.depth);
  const int32_t* t = c.products;
  const size_t n = c.tableSize;
  ForEachPixel(c, [&](T& r, T& g, T& b) {
    const T in[3] = {r, g, b};
    int64_t out[3];
    // Sums in 64 bits: strong settings on 16-bit samples leave the 32-bit range.
    for (int k = 0; k < 3; ++k) {
      const int32_t* row = t + size_t(3 * k) * n;
      const int64_t s = (int64_t{row[in[0]]} + row[n + in[1]] + row[2 * n + in[2]]) >> 14;
      out[k] = std::clamp<int64_t>(s, 0, max);
    }
    r = last(0, uint32_t(out[0]));
    g = last(1, uint32_t(out[1]));
    b = last(2, uint32_t(out[2]));
  });
}

template <typename T>
bool HasTone(const ColorOutput<T>& c) {
  return c.contrast != 0 || c.gamma != 100 || c.brightness != 0;
}
template <typename T>
bool HasMatrix(const ColorOutput<T>& c) {
  return c.colorMatrix || c.hue != 0 || c.saturation != 128;
}

}  // namespace

template <typename T>
void ApplyColorOutput(const ColorOutput<T>& c) {
  if (!c.matrixSwitch) return;
  if (c.cameraIsp) return IspOutput(c);
  if (c.mono) return MonoOutput(c);
  const bool tone = HasTone(c);
  if (HasMatrix(c)) {
    if (tone) return MatrixOutput(c, [&](int, uint32_t v) { return Tone(c, v); });
    return MatrixOutput(c, [](int, uint32_t v) { return T(v); });
  }
  if (tone) ForEachPixel(c, [&](T& r, T& g, T& b) { r = Tone(c, r), g = Tone(c, g), b = Tone(c, b); });
}

// A camera whose board does the colour work leaves the host the tone
// table, channel by channel, when the host applies it (else nothing, and
// there is nothing to fold into): unless the output is grey, its colour
// output ends in a table as well.
template <typename T>
bool ColorOutputEndsInTable(const ColorOutput<T>& c) {
  return c.matrixSwitch && !c.mono && (!c.cameraIsp || c.hostLut);
}

template <typename T>
bool ColorOutputUsesMatrix(const ColorOutput<T>& c) {
  return !c.cameraIsp && HasMatrix(c);
}

template <typename T>
void ColorOutputLastTable(const ColorOutput<T>& c, T* table) {
  // The board's output takes the whole tone table (IspOutput).
  const bool tone = c.cameraIsp || HasTone(c);
  for (uint32_t v = 0; v < c.tableSize; ++v) table[v] = tone ? Tone(c, v) : T(v);
}

template <typename T>
void ApplyColorOutputThrough(const ColorOutput<T>& c, const T* const post[3]) {
  // Sums are at most the sample maximum, every table covers the sample range.
  if (ColorOutputUsesMatrix(c)) return MatrixOutput(c, [&](int k, uint32_t v) { return post[k][v]; });
  const T *pr = post[0], *pg = post[1], *pb = post[2];
  ForEachPixel(c, [&](T& r, T& g, T& b) { r = pr[r], g = pg[g], b = pb[b]; });
}

#define VANTREL_COLOR_OUTPUT(T)                                     \
  template void ApplyColorOutput<T>(const ColorOutput<T>&);         \
  template bool ColorOutputEndsInTable<T>(const ColorOutput<T>&);   \
  template bool ColorOutputUsesMatrix<T>(const ColorOutput<T>&);    \
  template void ColorOutputLastTable<T>(const ColorOutput<T>&, T*); \
  template void ApplyColorOutputThrough<T>(const ColorOutput<T>&, const T* const[3]);
VANTREL_COLOR_OUTPUT(uint8_t)
VANTREL_COLOR_OUTPUT(uint16_t)
#undef VANTREL_COLOR_OUTPUT

}  // namespace vantrel::pl
