/*
 * Turns per-pixel calibration sums into gains, offsets and dark values, and searches a dark table
 * for hot pixels. Gains and offsets take two passes: the first totals sums and samples by colour
 * class, the second sets a sample against the mean of its own class, so the colours of a Bayer
 * frame are not levelled against one another. Dark values need no classes. The caller supplies
 * output memory with one entry per pixel.
 */
#include "pipeline/calib/correction_tables.h"

#include <algorithm>

#include "pipeline/core/convert.h"

namespace vantrel::pl {
namespace {

struct ClassSums {
  uint64_t s[3] = {};
  uint64_t n[3] = {};
  // A class that has no samples sums to 0 as well, so true also rules out a later division by a
  // zero count.
  bool AllPositive(unsigned classes) const {
    for (unsigned c = 0; c < classes; ++c)
      if (s[c] == 0) return false;
    return true;
  }
};

ClassSums SumClasses(const uint32_t* sums, FrameSize size, SampleClass cls) {
  ClassSums out;
  for (size_t y = 0; y < size_t(size.h); ++y)
    for (size_t x = 0; x < size_t(size.w); ++x) {
      const unsigned c = cls.At(x, y);
      out.s[c] += sums[y * size_t(size.w) + x];
      out.n[c] += 1;
    }
  return out;
}

// Luma weights of the red, green and blue classes.
constexpr double kWeight[3] = {0.299, 0.587, 0.114};

}  // namespace

bool ComputeGains(const uint32_t* sums, FrameSize size, SampleClass cls, uint8_t bits, uint32_t* out) {
  const ClassSums k = SumClasses(sums, size, cls);
  if (!k.AllPositive(cls.Count())) return false;
  // For 12 bits the cap is 0xFFFFF, and 0xFFFFF x 4095 still fits in 32 bits.
  const uint32_t cap = 0xFFFFFFFFu >> bits;
  for (size_t y = 0; y < size_t(size.h); ++y)
    for (size_t x = 0; x < size_t(size.w); ++x) {
      const size_t i = y * size_t(size.w) + x;
      const unsigned c = cls.At(x, y);
      // 128 bits: 4096 x a class sum of a large frame exceeds 64 bits.
      const unsigned __int128 num = static_cast<unsigned __int128>(k.s[c]) * 4096u;
      // A class of 4 samples summing to 4000, with 800 at this sample, gives 4000 x 4096 / (4 x
      // 800) = 5120, a gain of 1.25.
      const unsigned __int128 den = static_cast<unsigned __int128>(k.n[c]) * std::max<uint32_t>(sums[i], 1);
      const unsigned __int128 gain = num / den;
      out[i] = gain > cap ? cap : uint32_t(gain);
    }
  return true;
}

bool ComputeOffsets(const uint32_t* sums, FrameSize size, SampleClass cls, uint8_t target, int32_t* out) {
  const ClassSums k = SumClasses(sums, size, cls);
  if (target == 0 || !k.AllPositive(cls.Count())) return false;
  for (size_t y = 0; y < size_t(size.h); ++y)
    for (size_t x = 0; x < size_t(size.w); ++x) {
      const size_t i = y * size_t(size.w) + x;
      const unsigned c = cls.At(x, y);
      // With target 4 and a class mean sum of 400, a sum of 410 gives 102.5 - 100 = 2.5, stored as
      // 2; 390 gives -2.
      const double v = double(sums[i]) / target - double(k.s[c]) / (double(target) * double(k.n[c]));
      out[i] = TruncInt(v);
    }
  return true;
}

template <typename T>
void ComputeDark(const uint32_t* sums, size_t count, uint8_t target, T* out) {
  for (size_t i = 0; i < count; ++i) out[i] = static_cast<T>(sums[i] / target);
}

template <typename T>
void FindHotPixels(const T* dark, FrameSize size, SampleClass cls, bool mono, unsigned redClass, uint8_t bits,
                   std::vector<HotPixel>& list) {
  const size_t w = size_t(size.w), h = size_t(size.h);
  if (w < 5 || h < 5) return;
  const auto weight = [&](size_t x, size_t y) {
    const double v = dark[y * w + x];
    if (mono) return v;
    const unsigned c = cls.At(x, y);
    return v * kWeight[c == redClass ? 0 : (c == 1 ? 1 : 2)];
  };
  const double scale = bits > 8 ? double(1u << (bits - 8)) : 1.0;
  double sum = 0;
  for (size_t y = 2; y + 2 < h; ++y)
    for (size_t x = 2; x + 2 < w; ++x) sum += weight(x, y);
  double mean = sum / double(w * h);
  if (bits > 8) mean = mean / scale;
  // This limit and the 16 below are on an 8-bit scale: at 12 bits values are divided by 16, so a
  // mono pixel must exceed the mean by more than 256 raw steps.
  if (mean > 64) return;
  for (size_t y = 2; y + 2 < h; ++y)
    for (size_t x = 2; x + 2 < w; ++x) {
      double v = weight(x, y);
      if (bits > 8) v = v / scale;
      if (v > mean + 16) list.push_back({uint16_t(x), uint16_t(y)});
    }
}

template void ComputeDark<uint8_t>(const uint32_t*, size_t, uint8_t, uint8_t*);
template void ComputeDark<uint16_t>(const uint32_t*, size_t, uint8_t, uint16_t*);
template void FindHotPixels<uint8_t>(const uint8_t*, FrameSize, SampleClass, bool, unsigned, uint8_t,
                                     std::vector<HotPixel>&);
template void FindHotPixels<uint16_t>(const uint16_t*, FrameSize, SampleClass, bool, unsigned, uint8_t,
                                      std::vector<HotPixel>&);

}  // namespace vantrel::pl
