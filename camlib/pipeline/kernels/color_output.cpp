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

template <typename T>
void MatrixOutput(const ColorOutput<T>& c, bool withTone) {
  const int64_t max = SampleMax<T>(c.depth);
  const auto table = [&](int k, T v) -> int64_t { return c.products[size_t(k) * c.tableSize + v]; };
  ForEachPixel(c, [&](T& r, T& g, T& b) {
    const T in[3] = {r, g, b};
    int64_t out[3];
    // Sums in 64 bits: strong settings on 16-bit samples leave the 32-bit range.
    for (int k = 0; k < 3; ++k) {
      const int64_t s = (table(3 * k, in[0]) + table(3 * k + 1, in[1]) + table(3 * k + 2, in[2])) >> 14;
      out[k] = std::clamp<int64_t>(s, 0, max);
    }
    r = withTone ? Tone(c, uint32_t(out[0])) : T(out[0]);
    g = withTone ? Tone(c, uint32_t(out[1])) : T(out[1]);
    b = withTone ? Tone(c, uint32_t(out[2])) : T(out[2]);
  });
}

}  // namespace

template <typename T>
void ApplyColorOutput(const ColorOutput<T>& c) {
  if (!c.matrixSwitch) return;
  if (c.cameraIsp) return IspOutput(c);
  if (c.mono) return MonoOutput(c);
  const bool tone = c.contrast != 0 || c.gamma != 100 || c.brightness != 0;
  const bool matrix = c.colorMatrix || c.hue != 0 || c.saturation != 128;
  if (matrix) return MatrixOutput(c, tone);
  if (tone) ForEachPixel(c, [&](T& r, T& g, T& b) { r = Tone(c, r), g = Tone(c, g), b = Tone(c, b); });
}

template void ApplyColorOutput<uint8_t>(const ColorOutput<uint8_t>&);
template void ApplyColorOutput<uint16_t>(const ColorOutput<uint16_t>&);

}  // namespace vantrel::pl
