#include "pipeline/kernels/demosaic_ahd.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "pipeline/core/convert.h"

namespace vantrel::pl {
namespace {

// A top-down image of 3 samples per pixel, without row padding.
template <typename T>
struct Plane3 {
  T* data;
  int width;
  T* At(int x, int y) const { return data + (size_t(y) * size_t(width) + size_t(x)) * 3; }
};

template <typename T>
struct AhdJob {
  const BayerFrame<T>& f;
  AhdBuffers<T>& w;
  Plane3<T> h, v, yh, yv;
  int32_t max;
  uint8_t red;  // the output channel that holds red

  int32_t P(int x, int y) const { return f.Raw(y)[x]; }
  int32_t Clamp(int64_t v) const { return int32_t(std::clamp<int64_t>(v, 0, max)); }
  size_t Index(int x, int y) const { return size_t(y) * size_t(f.width) + size_t(x); }
  bool Interior(int x, int y) const { return x >= 2 && y >= 2 && x < f.width - 2 && y < f.height - 2; }
};

template <typename T>
using PixelFn = void (*)(const AhdJob<T>&, int, int);

// One pass over rows [y0, y1) and columns [x0, width - x0), in bands.
template <typename T>
void ForRows(const RowBands& bands, int y0, int y1, int x0, PixelFn<T> fn, const AhdJob<T>& job) {
  const int x1 = job.f.width - x0;
  RunRows(bands, y0, y1 - y0, [&](int first, int count) {
    for (int y = first; y < first + count; ++y)
      for (int x = x0; x < x1; ++x) fn(job, x, y);
  });
}

template <typename T>
void ForInterior(const RowBands& bands, PixelFn<T> fn, const AhdJob<T>& job) {
  ForRows(bands, 2, job.f.height - 2, 2, fn, job);
}

template <typename T>
void ForAll(const RowBands& bands, PixelFn<T> fn, const AhdJob<T>& job) {
  ForRows(bands, 0, job.f.height, 0, fn, job);
}

// Both candidates start as the border-filled output, which gives the ring
// that the interior passes read around themselves defined values.
template <typename T>
void SeedCandidates(const AhdJob<T>& j, int x, int y) {
  if (j.Interior(x, y)) return;
  const T* o = j.f.Row(y) + size_t(x) * j.f.channels;
  std::copy(o, o + 3, j.h.At(x, y));
  std::copy(o, o + 3, j.v.At(x, y));
}

template <typename T>
void Greens(const AhdJob<T>& j, int x, int y) {
  const int32_t c = j.P(x, y);
  if (j.f.Site(x, y) == 1) {
    j.h.At(x, y)[1] = j.v.At(x, y)[1] = T(c);
    return;
  }
  j.h.At(x, y)[1] = T(j.Clamp((j.P(x - 1, y) >> 1) + (j.P(x + 1, y) >> 1) + (c >> 1) - (j.P(x - 2, y) >> 2) -
                              (j.P(x + 2, y) >> 2)));
  j.v.At(x, y)[1] = T(j.Clamp((j.P(x, y - 1) >> 1) + (j.P(x, y + 1) >> 1) + (c >> 1) - (j.P(x, y - 2) >> 2) -
                              (j.P(x, y + 2) >> 2)));
}

template <typename T>
void RedBlueOf(const AhdJob<T>& j, const Plane3<T>& c, int x, int y) {
  const auto diff = [&](int nx, int ny) { return int64_t(j.P(nx, ny)) - c.At(nx, ny)[1]; };
  T* o = c.At(x, y);
  const int64_t g = o[1];
  const uint8_t k = j.f.Site(x, y);
  if (k != 1) {
    o[k] = T(j.P(x, y));
    o[2 - k] = T(j.Clamp(g + diff(x - 1, y - 1) / 4 + diff(x + 1, y - 1) / 4 + diff(x - 1, y + 1) / 4 +
                         diff(x + 1, y + 1) / 4));
    return;
  }
  const uint8_t h = j.f.Site(x + 1, y);
  o[h] = T(j.Clamp(g + diff(x - 1, y) / 2 + diff(x + 1, y) / 2));
  o[2 - h] = T(j.Clamp(g + diff(x, y - 1) / 2 + diff(x, y + 1) / 2));
}

template <typename T>
void RedBlue(const AhdJob<T>& j, int x, int y) {
  RedBlueOf(j, j.h, x, y);
  RedBlueOf(j, j.v, x, y);
}

template <typename T>
void ToYcc(const AhdJob<T>& j, int x, int y) {
  for (const auto& [from, to] : {std::pair{j.h, j.yh}, std::pair{j.v, j.yv}}) {
    const T* s = from.At(x, y);
    const Ycc c = RgbToYcc601<T>(s[j.red], s[1], s[2 - j.red], j.f.bits);
    T* d = to.At(x, y);
    d[0] = T(c.y), d[1] = T(c.cb), d[2] = T(c.cr);
  }
}

template <typename T>
int64_t ChromaDistance(const Plane3<T>& p, int x, int y, int nx, int ny) {
  const int64_t db = int64_t(p.At(nx, ny)[1]) - p.At(x, y)[1], dr = int64_t(p.At(nx, ny)[2]) - p.At(x, y)[2];
  return db * db + dr * dr;
}

template <typename T>
int32_t LumaDistance(const Plane3<T>& p, int x, int y, int nx, int ny) {
  return std::abs(int32_t(p.At(nx, ny)[0]) - int32_t(p.At(x, y)[0]));
}

template <typename T>
void Thresholds(const AhdJob<T>& j, int x, int y) {
  const int32_t lv = std::max(LumaDistance(j.yv, x, y, x, y - 1), LumaDistance(j.yv, x, y, x, y + 1));
  const int32_t lh = std::max(LumaDistance(j.yh, x, y, x + 1, y), LumaDistance(j.yh, x, y, x - 1, y));
  const int64_t cv = std::max(ChromaDistance(j.yv, x, y, x, y - 1), ChromaDistance(j.yv, x, y, x, y + 1));
  const int64_t ch = std::max(ChromaDistance(j.yh, x, y, x + 1, y), ChromaDistance(j.yh, x, y, x - 1, y));
  j.w.lumaLimit[j.Index(x, y)] = T(std::min(lv, lh));
  j.w.chromaLimit[j.Index(x, y)] = ClampTrunc(std::sqrt(double(std::min(cv, ch))), UINT32_MAX);
}

template <typename T>
uint8_t Homogeneity(const AhdJob<T>& j, const Plane3<T>& p, int x, int y) {
  const int32_t el = j.w.lumaLimit[j.Index(x, y)];
  const int64_t ec = j.w.chromaLimit[j.Index(x, y)];
  uint8_t n = 1;
  for (const auto& [dx, dy] : {std::pair{0, 1}, {1, 0}, {-1, 0}, {0, -1}})
    n += LumaDistance(p, x, y, x + dx, y + dy) <= el && ChromaDistance(p, x, y, x + dx, y + dy) <= ec * ec;
  return n;
}

template <typename T>
void Homogeneities(const AhdJob<T>& j, int x, int y) {
  j.w.homoH[j.Index(x, y)] = Homogeneity(j, j.yh, x, y);
  j.w.homoV[j.Index(x, y)] = Homogeneity(j, j.yv, x, y);
}

template <typename T>
void Choose(const AhdJob<T>& j, int x, int y) {
  uint32_t sh = 0, sv = 0;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) sh += j.w.homoH[j.Index(x + dx, y + dy)], sv += j.w.homoV[j.Index(x + dx, y + dy)];
  const T* from = sh > sv ? j.h.At(x, y) : j.v.At(x, y);
  std::copy(from, from + 3, j.f.Row(y) + size_t(x) * j.f.channels);
}

// Sorting networks of 4 and 8 values: a fixed, branch-free order of
// compare-exchanges that sorts every input (the refinement's hot spot).
using Exchange = std::pair<uint8_t, uint8_t>;
constexpr std::array<Exchange, 5> kSort4 = {{{0, 1}, {2, 3}, {0, 2}, {1, 3}, {1, 2}}};
constexpr std::array<Exchange, 19> kSort8 = {{{0, 2}, {1, 3}, {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6},
                                              {3, 7}, {0, 1}, {2, 3}, {4, 5}, {6, 7}, {2, 4}, {3, 5},
                                              {1, 4}, {3, 6}, {1, 2}, {3, 4}, {5, 6}}};

template <size_t N>
constexpr const auto& SortNetwork() {
  static_assert(N == 4 || N == 8, "a network for 4 or 8 values");
  if constexpr (N == 4) return kSort4; else return kSort8;
}

// Mean of the two middle values of the sorted differences, truncated.
template <size_t N>
int32_t MiddleMean(std::array<int32_t, N> d) {
  for (const auto& [i, j] : SortNetwork<N>()) {
    const int32_t lo = std::min(d[i], d[j]), hi = std::max(d[i], d[j]);
    d[i] = lo, d[j] = hi;
  }
  return (d[N / 2 - 1] + d[N / 2]) / 2;
}

template <typename T>
void Refine(const AhdJob<T>& j, int x, int y) {
  const ptrdiff_t ch = j.f.channels;
  T* const rows[3] = {j.f.Row(y - 1) + x * ch, j.f.Row(y) + x * ch, j.f.Row(y + 1) + x * ch};
  const auto at = [&](int dx, int dy) { return rows[dy + 1] + dx * ch; };
  T* o = at(0, 0);
  const int32_t g = o[1];
  for (int c : {int(j.red), 2 - j.red}) {
    std::array<int32_t, 8> d{};
    size_t i = 0;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (dx || dy) d[i++] = int32_t(at(dx, dy)[c]) - at(dx, dy)[1];
    o[c] = T(j.Clamp(g + MiddleMean(d)));
  }
  const auto cross = [&](int c) {
    std::array<int32_t, 4> d{};
    size_t i = 0;
    for (const auto& [dx, dy] : {std::pair{0, -1}, {-1, 0}, {1, 0}, {0, 1}}) d[i++] = int32_t(at(dx, dy)[1]) - at(dx, dy)[c];
    return MiddleMean(d);
  };
  const int32_t r = o[j.red], b = o[2 - j.red];
  o[1] = T(j.Clamp((r + b + cross(j.red) + cross(2 - j.red)) / 2));
}

template <typename T>
void Grow(AhdBuffers<T>& w, size_t pixels) {
  if (w.h.size() >= pixels * 3) return;
  for (auto* b : {&w.h, &w.v, &w.yh, &w.yv}) b->assign(pixels * 3, 0);
  w.lumaLimit.assign(pixels, 0);
  w.chromaLimit.assign(pixels, 0);
  w.homoH.assign(pixels, 0);
  w.homoV.assign(pixels, 0);
}

}  // namespace

template <typename T>
Ycc RgbToYcc601(uint32_t r, uint32_t g, uint32_t b, uint8_t depth) {
  const uint32_t max = SampleMax<T>(depth), s = max / 255;
  const double R = r, G = g, B = b;
  const double y = 0.5041294117647058 * G + 0.2567882352941176 * R + 0.09790588235294118 * B + 16.0 * s;
  const double cb = -0.1482235294117647 * R - 0.2909921568627451 * G + 0.4392156862745098 * B + 128.0 * s;
  const double cr = 0.4392156862745098 * R - 0.36778823529411764 * G - 0.07142745098039215 * B + 128.0 * s;
  return {ClampTrunc(y, max), ClampTrunc(cb, max), ClampTrunc(cr, max)};
}

template <typename T>
void DemosaicAhd(const BayerFrame<T>& f, AhdBuffers<T>& w, const RowBands& bands) {
  DemosaicBorder(f);
  if (f.width < 5 || f.height < 5) return;
  const size_t pixels = size_t(f.width) * size_t(f.height);
  Grow(w, pixels);
  std::fill(w.homoH.begin(), w.homoH.begin() + pixels, 0);
  std::fill(w.homoV.begin(), w.homoV.begin() + pixels, 0);
  const AhdJob<T> j{f, w, {w.h.data(), f.width}, {w.v.data(), f.width}, {w.yh.data(), f.width},
                    {w.yv.data(), f.width}, f.Max(), f.sites[(1 * 4) + 0]};  // pattern 1 starts with red
  ForAll(bands, SeedCandidates<T>, j);
  ForInterior(bands, Greens<T>, j);
  ForInterior(bands, RedBlue<T>, j);
  ForAll(bands, ToYcc<T>, j);
  ForInterior(bands, Thresholds<T>, j);
  ForInterior(bands, Homogeneities<T>, j);
  ForInterior(bands, Choose<T>, j);
  ForInterior({}, Refine<T>, j);  // reads its own results above and to the left
}

template Ycc RgbToYcc601<uint8_t>(uint32_t, uint32_t, uint32_t, uint8_t);
template Ycc RgbToYcc601<uint16_t>(uint32_t, uint32_t, uint32_t, uint8_t);
template void DemosaicAhd<uint8_t>(const BayerFrame<uint8_t>&, AhdBuffers<uint8_t>&, const RowBands&);
template void DemosaicAhd<uint16_t>(const BayerFrame<uint16_t>&, AhdBuffers<uint16_t>&, const RowBands&);

}  // namespace vantrel::pl
