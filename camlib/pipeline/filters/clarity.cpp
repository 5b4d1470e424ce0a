#include "pipeline/filters/clarity.h"

#include <array>
#include <cstddef>

#include "pipeline/core/convert.h"

namespace vantrel::pl {
namespace {

// Row pitches: 8-bit rows end on 4 bytes and 16-bit rows on an even sample
// count, except the 4-sample layouts whose rows are never padded.
struct Layout {
  int32_t bits;
  uint8_t samples;
  bool sixteen;
};
// clang-format off
constexpr Layout kLayouts[] = {{8, 1, false},  {24, 3, false}, {32, 4, false}, {16, 1, true},
                               {30, 3, true},  {33, 3, true},  {36, 3, true},  {42, 3, true},
                               {48, 3, true},  {64, 4, true}};
// clang-format on

struct Rect {
  uint32_t left, top, width, height;
};

constexpr std::array<uint8_t, 256> LumaTable(double weight) {
  std::array<uint8_t, 256> t{};
  for (int i = 0; i < 256; ++i) t[size_t(i)] = uint8_t(i * weight);
  return t;
}
constexpr std::array<uint8_t, 256> kLumaR = LumaTable(0.299), kLumaG = LumaTable(0.587), kLumaB = LumaTable(0.114);

uint32_t Luma(const uint8_t* px, uint8_t samples) {
  return samples == 1 ? px[0] : uint32_t(kLumaR[px[2]]) + kLumaG[px[1]] + kLumaB[px[0]];
}
uint32_t Luma(const uint16_t* px, uint8_t samples) {
  return samples == 1 ? px[0] : ClampTrunc(px[1] * 0.587 + px[2] * 0.299 + px[0] * 0.114, 0xFFFF);
}

// The two passes: the mean, then the mean squared deviation from it.
template <typename T>
double Variance(const T* image, size_t pitch, uint8_t samples, const Rect& r) {
  auto each = [&](auto&& f) {
    for (size_t y = r.top; y < size_t(r.top) + r.height; ++y)
      for (size_t x = r.left; x < size_t(r.left) + r.width; ++x) f(Luma(image + y * pitch + x * samples, samples));
  };
  double sum = 0;
  each([&](uint32_t luma) { sum += luma; });
  const double mean = sum / r.width / r.height;
  double squares = 0;
  each([&](uint32_t luma) { squares += (luma - mean) * (luma - mean); });
  return squares / r.width / r.height;
}

template <typename T>
size_t Pitch(uint32_t width, uint8_t samples) {
  const size_t n = size_t(width) * samples;
  if (samples == 4) return n;
  return sizeof(T) == 1 ? (n + 3) & ~size_t{3} : (n + 1) & ~size_t{1};
}

template <typename T>
double Measure(const void* image, uint8_t samples, uint32_t width, const Rect& r) {
  return Variance(static_cast<const T*>(image), Pitch<T>(width, samples), samples, r);
}

// Compared without adding, so a rectangle far to the right cannot wrap
// around and pass.
bool Fits(uint32_t start, uint32_t length, uint32_t size) { return length <= size && start <= size - length; }

}  // namespace

double CalcClarityFactor(const void* image, int32_t bits, uint32_t width, uint32_t height, uint32_t left, uint32_t top,
                         uint32_t rectWidth, uint32_t rectHeight) {
  if (!image || rectWidth < 2 || rectHeight < 2 || !Fits(left, rectWidth, width) || !Fits(top, rectHeight, height))
    return -1.0;
  const Rect r{left, top, rectWidth, rectHeight};
  for (const Layout& l : kLayouts)
    if (l.bits == bits)
      return l.sixteen ? Measure<uint16_t>(image, l.samples, width, r) : Measure<uint8_t>(image, l.samples, width, r);
  return -1.0;
}

}  // namespace vantrel::pl
