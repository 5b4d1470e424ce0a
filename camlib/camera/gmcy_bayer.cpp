// The conversion works on pairs of rows two apart: the horizontal
// differences of the two rows give the colour terms, their mean the
// luminance, and every output sample is one of three mixes of them. Rows
// and columns at the border copy their nearest converted neighbours.
#include "camera/gmcy_bayer.h"

#include <cstring>
#include <utility>

namespace vantrel {
namespace {

template <typename T>
void ConvertRow(const T* a, const T* b, T* out, uint32_t i, uint32_t width, int32_t max) {
  const auto clamp = [max](int32_t v) { return static_cast<T>(v < 0 ? 0 : v > max ? max : v); };
  for (uint32_t j = 1; j + 1 < width; ++j) {
    const int32_t a0 = a[j - 1], a1 = a[j], a2 = a[j + 1];
    const int32_t b0 = b[j - 1], b1 = b[j], b2 = b[j + 1];
    int32_t e = (a0 + a2) / 2 - a1, f = (b0 + b2) / 2 - b1;
    if (i % 4 == 0 || i % 4 == 3) std::swap(e, f);
    if (j % 2) {
      e = -e;
      f = -f;
    }
    const int32_t t = (a1 + a2 + b1 + b2) / 4;
    const int32_t p = 2 * e + t + (f >> 1), q = 2 * t + f - e, r = t - 2 * f - (e >> 1);
    const bool evenRow = i % 2 == 0, evenCol = j % 2 == 0;
    out[j] = clamp(evenRow ? (evenCol ? p : q) : (evenCol ? q : r));
  }
  out[0] = out[2];
  out[width - 1] = out[width - 3];
}

template <typename T>
void GmcyToBayer(const T* in, T* out, uint32_t width, uint32_t height, int32_t max) {
  const size_t row = width;
  // Every row is made from the pair two rows apart and the first and last
  // two rows copy converted ones: below 6 rows some would stay unwritten.
  if (width < 3 || height < 6) {
    std::memcpy(out, in, row * height * sizeof(T));
    return;
  }
  for (uint32_t i = 0; i + 2 < height; ++i) ConvertRow(in + i * row, in + (i + 2) * row, out + i * row, i, width, max);
  const size_t bytes = row * sizeof(T);
  std::memcpy(out, out + 2 * row, bytes);
  std::memcpy(out + row, out + 3 * row, bytes);
  std::memcpy(out + (height - 2) * row, out + (height - 4) * row, bytes);
  std::memcpy(out + (height - 1) * row, out + (height - 3) * row, bytes);
}

}  // namespace

void GmcyToBayer8(const uint8_t* in, uint8_t* out, uint32_t width, uint32_t height) {
  GmcyToBayer(in, out, width, height, 255);
}

void GmcyToBayer12(const uint16_t* in, uint16_t* out, uint32_t width, uint32_t height) {
  GmcyToBayer(in, out, width, height, 4095);
}

}  // namespace vantrel
