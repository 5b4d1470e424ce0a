#include "pipeline/kernels/demosaic_ahd.h"

#include <immintrin.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <type_traits>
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
  j.h.At(x, y)[1] =
      T(j.Clamp((j.P(x - 1, y) >> 1) + (j.P(x + 1, y) >> 1) + (c >> 1) - (j.P(x - 2, y) >> 2) - (j.P(x + 2, y) >> 2)));
  j.v.At(x, y)[1] =
      T(j.Clamp((j.P(x, y - 1) >> 1) + (j.P(x, y + 1) >> 1) + (c >> 1) - (j.P(x, y - 2) >> 2) - (j.P(x, y + 2) >> 2)));
}

template <typename T>
void RedBlueOf(const AhdJob<T>& j, const Plane3<T>& c, int x, int y) {
  const auto diff = [&](int nx, int ny) { return int64_t(j.P(nx, ny)) - c.At(nx, ny)[1]; };
  T* o = c.At(x, y);
  const int64_t g = o[1];
  const uint8_t k = j.f.Site(x, y);
  if (k != 1) {
    o[k] = T(j.P(x, y));
    o[2 - k] = T(
        j.Clamp(g + diff(x - 1, y - 1) / 4 + diff(x + 1, y - 1) / 4 + diff(x - 1, y + 1) / 4 + diff(x + 1, y + 1) / 4));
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
// clang-format off
constexpr std::array<Exchange, 19> kSort8 = {{{0, 2}, {1, 3}, {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6},
                                              {3, 7}, {0, 1}, {2, 3}, {4, 5}, {6, 7}, {2, 4}, {3, 5},
                                              {1, 4}, {3, 6}, {1, 2}, {3, 4}, {5, 6}}};
// clang-format on

template <size_t N>
constexpr const auto& SortNetwork() {
  static_assert(N == 4 || N == 8, "a network for 4 or 8 values");
  if constexpr (N == 4)
    return kSort4;
  else
    return kSort8;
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
    for (const auto& [dx, dy] : {std::pair{0, -1}, {-1, 0}, {1, 0}, {0, 1}})
      d[i++] = int32_t(at(dx, dy)[1]) - at(dx, dy)[c];
    return MiddleMean(d);
  };
  const int32_t r = o[j.red], b = o[2 - j.red];
  o[1] = T(j.Clamp((r + b + cross(j.red) + cross(2 - j.red)) / 2));
}

// The plain form keeps the limits of every pixel; the fast form works them
// out where it uses them.
template <typename T>
void Grow(AhdBuffers<T>& w, size_t pixels, bool limits) {
  if (w.h.size() < pixels * 3)
    for (auto* b : {&w.h, &w.v, &w.yh, &w.yv}) b->assign(pixels * 3, 0);
  if (w.homoH.size() < pixels) {
    w.homoH.assign(pixels, 0);
    w.homoV.assign(pixels, 0);
  }
  if (limits && w.lumaLimit.size() < pixels) {
    w.lumaLimit.assign(pixels, 0);
    w.chromaLimit.assign(pixels, 0);
  }
}

template <typename T>
void DemosaicAhdPlain(const BayerFrame<T>& f, AhdBuffers<T>& w, const RowBands& bands) {
  const size_t pixels = size_t(f.width) * size_t(f.height);
  Grow(w, pixels, true);
  std::fill(w.homoH.begin(), w.homoH.begin() + pixels, 0);
  std::fill(w.homoV.begin(), w.homoV.begin() + pixels, 0);
  // clang-format off
  const AhdJob<T> j{f, w, {w.h.data(), f.width}, {w.v.data(), f.width}, {w.yh.data(), f.width},
                    {w.yv.data(), f.width}, f.Max(), f.sites[(1 * 4) + 0]};  // pattern 1 starts with red
  // clang-format on
  ForAll(bands, SeedCandidates<T>, j);
  ForInterior(bands, Greens<T>, j);
  ForInterior(bands, RedBlue<T>, j);
  ForAll(bands, ToYcc<T>, j);
  ForInterior(bands, Thresholds<T>, j);
  ForInterior(bands, Homogeneities<T>, j);
  ForInterior(bands, Choose<T>, j);
  ForInterior({}, Refine<T>, j);  // reads its own results above and to the left
}

// The loop that follows writes no sample that it reads through another
// pointer: the work images are separate planes. Without being told, both
// compilers give up on the run-time overlap tests of so many pointers and
// leave the loop scalar.
#if defined(__clang__)
#define VANTREL_NO_ALIAS _Pragma("clang loop vectorize(assume_safety)")
// Builds that vectorise nothing (the sanitizers' -O1) would warn of each.
#pragma clang diagnostic ignored "-Wpass-failed"
#else
#define VANTREL_NO_ALIAS _Pragma("GCC ivdep")
#endif

// The fast form: the same rules row by row over planar work images (one
// plane per sample, so that the loops over a row vectorise), the site of a
// pixel from the parity of its column, and the thresholds worked out where
// the homogeneity uses them; the refinement with its sorting networks
// unrolled into registers.
template <typename T>
using Wide = std::conditional_t<sizeof(T) == 1, int32_t, int64_t>;  // squared chroma distances

// Every row method goes inline into the copy of the passes that calls it, so
// that each copy is compiled for its own processor: left to the compiler,
// some stay out of line in the baseline form and the AVX2 copy calls those.
#define VANTREL_ROW __attribute__((always_inline))

// One run of the refinement, pixels [x0, x0 + n) of a row: the row above
// (refined), the row itself and the row below (unrefined), each from pixel
// x0 - 1; the refined pixel x0 - 1; and where the refined pixels go.
template <typename T>
struct RefineIn {
  const T* up;
  const T* mid;
  const T* dn;
  const T* left;
  T* out;
  int n;
};

template <typename T>
struct FastAhd {
  const BayerFrame<T>& f;
  T* h[3];
  T* v[3];
  T* yh[3];
  T* yv[3];
  uint8_t* homoH;
  uint8_t* homoV;
  int32_t max;
  uint8_t red;

  size_t At(int y) const { return size_t(y) * size_t(f.width); }
  // Loops read members through locals: a store of a byte may alias them, and
  // a reload after every store keeps a loop from vectorising.
  static int32_t Clamp(int32_t v, int32_t hi) { return std::min(std::max(v, 0), hi); }
  // a where `when`, else b, without a branch.
  static int32_t Pick(bool when, int32_t a, int32_t b) {
    const int32_t m = -int32_t(when);
    return (a & m) | (b & ~m);
  }
  // Column parity of the green sites of row y, and the row's other colour.
  int GreenParity(int y) const { return f.Site(0, y) == 1 ? 0 : 1; }
  uint8_t RowColour(int y) const { return f.Site(0, y) == 1 ? f.Site(1, y) : f.Site(0, y); }

  VANTREL_ROW void Seed(int y, int x0, int x1) const {
    const T* o = f.Row(y);
    const size_t ch = f.channels, r = At(y);
    for (int x = x0; x < x1; ++x)
      for (int c = 0; c < 3; ++c) h[c][r + size_t(x)] = v[c][r + size_t(x)] = o[size_t(x) * ch + size_t(c)];
  }

  VANTREL_ROW void SeedGreens(int y) const {
    const int w = f.width;
    if (y < 2 || y >= f.height - 2) return Seed(y, 0, w);
    Seed(y, 0, 2);
    Seed(y, w - 2, w);
    const T* __restrict r = f.Raw(y);
    const T* __restrict u1 = f.Raw(y - 1);
    const T* __restrict u2 = f.Raw(y - 2);
    const T* __restrict d1 = f.Raw(y + 1);
    const T* __restrict d2 = f.Raw(y + 2);
    T* __restrict hg = h[1] + At(y);
    T* __restrict vg = v[1] + At(y);
    const int gp = GreenParity(y);
    const int32_t hi = max;
    VANTREL_NO_ALIAS
    for (int x = 2; x < w - 2; ++x) {
      const int32_t c = r[x];
      const int32_t gh = (int32_t(r[x - 1]) >> 1) + (int32_t(r[x + 1]) >> 1) + (c >> 1) - (int32_t(r[x - 2]) >> 2) -
                         (int32_t(r[x + 2]) >> 2);
      const int32_t gv =
          (int32_t(u1[x]) >> 1) + (int32_t(d1[x]) >> 1) + (c >> 1) - (int32_t(u2[x]) >> 2) - (int32_t(d2[x]) >> 2);
      const bool green = (x & 1) == gp;
      hg[x] = T(Pick(green, c, Clamp(gh, hi)));
      vg[x] = T(Pick(green, c, Clamp(gv, hi)));
    }
  }

  VANTREL_ROW void RedBlueOf(T* const* cand, int y) const {
    const T* __restrict pm = f.Raw(y - 1);
    const T* __restrict p0 = f.Raw(y);
    const T* __restrict pp = f.Raw(y + 1);
    const T* __restrict gm = cand[1] + At(y - 1);
    const T* __restrict g0 = cand[1] + At(y);
    const T* __restrict gn = cand[1] + At(y + 1);
    const uint8_t k = RowColour(y);
    T* __restrict ck = cand[k] + At(y);
    T* __restrict co = cand[2 - k] + At(y);
    const int gp = GreenParity(y), w = f.width;
    const int32_t hi = max;
    VANTREL_NO_ALIAS
    for (int x = 2; x < w - 2; ++x) {
      const int32_t g = g0[x];
      const int32_t dl = int32_t(p0[x - 1]) - g0[x - 1], dr = int32_t(p0[x + 1]) - g0[x + 1];
      const int32_t du = int32_t(pm[x]) - gm[x], dd = int32_t(pp[x]) - gn[x];
      const int32_t a = int32_t(pm[x - 1]) - gm[x - 1], b = int32_t(pm[x + 1]) - gm[x + 1];
      const int32_t c = int32_t(pp[x - 1]) - gn[x - 1], e = int32_t(pp[x + 1]) - gn[x + 1];
      const bool green = (x & 1) == gp;
      ck[x] = T(Pick(green, Clamp(g + dl / 2 + dr / 2, hi), p0[x]));
      co[x] = T(Clamp(Pick(green, g + du / 2 + dd / 2, g + a / 4 + b / 4 + c / 4 + e / 4), hi));
    }
  }

  VANTREL_ROW void RedBlue(int y) const {
    if (y < 2 || y >= f.height - 2) return;
    RedBlueOf(h, y);
    RedBlueOf(v, y);
  }

  VANTREL_ROW void YccOf(T* const* from, T* const* to, int y) const {
    const size_t r = At(y);
    const T* __restrict cr = from[red] + r;
    const T* __restrict cg = from[1] + r;
    const T* __restrict cb = from[2 - red] + r;
    T* __restrict oy = to[0] + r;
    T* __restrict ob = to[1] + r;
    T* __restrict orr = to[2] + r;
    const uint32_t m = SampleMax<T>(f.bits), s = m / 255;
    const int w = f.width;
    // In runs through 32-bit copies: samples widen to doubles and back only
    // from and to 32 bits in a loop that vectorises.
    constexpr int kRun = 256;
    int32_t in[3][kRun], out[3][kRun];
    for (int x0 = 0; x0 < w; x0 += kRun) {
      const int n = std::min(kRun, w - x0);
      VANTREL_NO_ALIAS
      for (int x = 0; x < n; ++x) in[0][x] = cr[x0 + x], in[1][x] = cg[x0 + x], in[2][x] = cb[x0 + x];
      for (int x = 0; x < n; ++x) {
        const double R = in[0][x], G = in[1][x], B = in[2][x];
        const double yy = 0.5041294117647058 * G + 0.2567882352941176 * R + 0.09790588235294118 * B + 16.0 * s;
        const double bb = -0.1482235294117647 * R - 0.2909921568627451 * G + 0.4392156862745098 * B + 128.0 * s;
        const double rr = 0.4392156862745098 * R - 0.36778823529411764 * G - 0.07142745098039215 * B + 128.0 * s;
        // ClampTrunc for the finite values met here.
        const double top = m;
        out[0][x] = int32_t(std::min(std::max(yy, 0.0), top));
        out[1][x] = int32_t(std::min(std::max(bb, 0.0), top));
        out[2][x] = int32_t(std::min(std::max(rr, 0.0), top));
      }
      VANTREL_NO_ALIAS
      for (int x = 0; x < n; ++x) oy[x0 + x] = T(out[0][x]), ob[x0 + x] = T(out[1][x]), orr[x0 + x] = T(out[2][x]);
    }
  }

  VANTREL_ROW void Ycc(int y) const {
    YccOf(h, yh, y);
    YccOf(v, yv, y);
  }

  // Homogeneity maps of row y; the frame's two outer columns and rows stay 0.
  VANTREL_ROW void Homogeneity(int y) const {
    const int w = f.width;
    uint8_t* __restrict nh = homoH + At(y);
    uint8_t* __restrict nv = homoV + At(y);
    nh[0] = nh[1] = nh[w - 2] = nh[w - 1] = nv[0] = nv[1] = nv[w - 2] = nv[w - 1] = 0;
    const size_t up = At(y - 1), mid = At(y), dn = At(y + 1);
    const auto luma = [](int32_t a, int32_t b) { return a > b ? a - b : b - a; };
    const auto chroma = [](Wide<T> b0, Wide<T> r0, Wide<T> b1, Wide<T> r1) {
      return (b1 - b0) * (b1 - b0) + (r1 - r0) * (r1 - r0);
    };
    // In runs of columns: the square roots in a loop of their own (one that
    // may set errno does not vectorise), the rest in loops that do.
    constexpr int kRun = 256;
    int32_t el[kRun], lumaLeft[kRun + 1];
    Wide<T> ec2[kRun], chromaLeft[kRun + 1];
    for (int x0 = 2; x0 < w - 2; x0 += kRun) {
      const int n = std::min(kRun, w - 2 - x0);
      const T* __restrict hy = yh[0] + mid + x0;
      const T* __restrict hb = yh[1] + mid + x0;
      const T* __restrict hr = yh[2] + mid + x0;
      const T* __restrict hyu = yh[0] + up + x0;
      const T* __restrict hbu = yh[1] + up + x0;
      const T* __restrict hru = yh[2] + up + x0;
      const T* __restrict hyd = yh[0] + dn + x0;
      const T* __restrict hbd = yh[1] + dn + x0;
      const T* __restrict hrd = yh[2] + dn + x0;
      const T* __restrict vy = yv[0] + mid + x0;
      const T* __restrict vb = yv[1] + mid + x0;
      const T* __restrict vr = yv[2] + mid + x0;
      const T* __restrict vyu = yv[0] + up + x0;
      const T* __restrict vbu = yv[1] + up + x0;
      const T* __restrict vru = yv[2] + up + x0;
      const T* __restrict vyd = yv[0] + dn + x0;
      const T* __restrict vbd = yv[1] + dn + x0;
      const T* __restrict vrd = yv[2] + dn + x0;
      // The horizontal candidate's distances between each pixel and the
      // one to its left, once each: the compiler finds each pixel's left
      // distance to be the right one of the pixel before, and a loop that
      // carries it from step to step does not vectorise.
      VANTREL_NO_ALIAS
      for (int x = 0; x <= n; ++x) {
        lumaLeft[x] = luma(hy[x - 1], hy[x]);
        chromaLeft[x] = chroma(hb[x - 1], hr[x - 1], hb[x], hr[x]);
      }
      VANTREL_NO_ALIAS
      for (int x = 0; x < n; ++x) {
        const int32_t lv = std::max(luma(vy[x], vyu[x]), luma(vy[x], vyd[x]));
        const int32_t lh = std::max(lumaLeft[x + 1], lumaLeft[x]);
        const Wide<T> cv = std::max(chroma(vb[x], vr[x], vbu[x], vru[x]), chroma(vb[x], vr[x], vbd[x], vrd[x]));
        const Wide<T> ch = std::max(chromaLeft[x], chromaLeft[x + 1]);
        el[x] = std::min(lv, lh);
        ec2[x] = std::min(cv, ch);
      }
      for (int x = 0; x < n; ++x) {
        const Wide<T> ec = Wide<T>(ClampTrunc(std::sqrt(double(ec2[x])), UINT32_MAX));
        ec2[x] = ec * ec;
      }
      uint8_t* __restrict oh = nh + x0;
      uint8_t* __restrict ov = nv + x0;
      // Below, beside on each side, above: the four neighbours of each candidate.
      VANTREL_NO_ALIAS
      for (int x = 0; x < n; ++x) {
        const int32_t e = el[x];
        const Wide<T> c = ec2[x];
        oh[x] = uint8_t(1 + (int(luma(hy[x], hyd[x]) <= e) & int(chroma(hb[x], hr[x], hbd[x], hrd[x]) <= c)) +
                        (int(luma(hy[x], hy[x + 1]) <= e) & int(chroma(hb[x], hr[x], hb[x + 1], hr[x + 1]) <= c)) +
                        (int(luma(hy[x], hy[x - 1]) <= e) & int(chroma(hb[x], hr[x], hb[x - 1], hr[x - 1]) <= c)) +
                        (int(luma(hy[x], hyu[x]) <= e) & int(chroma(hb[x], hr[x], hbu[x], hru[x]) <= c)));
        ov[x] = uint8_t(1 + (int(luma(vy[x], vyd[x]) <= e) & int(chroma(vb[x], vr[x], vbd[x], vrd[x]) <= c)) +
                        (int(luma(vy[x], vy[x + 1]) <= e) & int(chroma(vb[x], vr[x], vb[x + 1], vr[x + 1]) <= c)) +
                        (int(luma(vy[x], vy[x - 1]) <= e) & int(chroma(vb[x], vr[x], vb[x - 1], vr[x - 1]) <= c)) +
                        (int(luma(vy[x], vyu[x]) <= e) & int(chroma(vb[x], vr[x], vbu[x], vru[x]) <= c)));
      }
    }
  }

  // The pixel stride a constant: with the frame's own, the vectorised loop
  // takes only a stride of one and 3- or 4-sample pixels run scalar.
  VANTREL_ROW void Choose(int y) const { f.channels == 4 ? ChooseIn<4>(y) : ChooseIn<3>(y); }
  template <size_t CH>
  VANTREL_ROW void ChooseIn(int y) const {
    const size_t up = At(y - 1), mid = At(y), dn = At(y + 1);
    T* o = f.Row(y);
    constexpr size_t ch = CH;
    const int w = f.width;
    const uint8_t* __restrict mh = homoH;
    const uint8_t* __restrict mv = homoV;
    const T* __restrict h0 = h[0] + mid;
    const T* __restrict h1 = h[1] + mid;
    const T* __restrict h2 = h[2] + mid;
    const T* __restrict v0 = v[0] + mid;
    const T* __restrict v1 = v[1] + mid;
    const T* __restrict v2 = v[2] + mid;
    const uint8_t* __restrict hu = mh + up;
    const uint8_t* __restrict hm = mh + mid;
    const uint8_t* __restrict hd = mh + dn;
    const uint8_t* __restrict vu = mv + up;
    const uint8_t* __restrict vm = mv + mid;
    const uint8_t* __restrict vd = mv + dn;
    VANTREL_NO_ALIAS
    for (int x = 2; x < w - 2; ++x) {
      const int32_t sh = hu[x - 1] + hu[x] + hu[x + 1] + hm[x - 1] + hm[x] + hm[x + 1] + hd[x - 1] + hd[x] + hd[x + 1];
      const int32_t sv = vu[x - 1] + vu[x] + vu[x + 1] + vm[x - 1] + vm[x] + vm[x + 1] + vd[x - 1] + vd[x] + vd[x + 1];
      const bool fromH = sh > sv;
      T* p = o + size_t(x) * ch;
      p[0] = T(Pick(fromH, h0[x], v0[x]));
      p[1] = T(Pick(fromH, h1[x], v1[x]));
      p[2] = T(Pick(fromH, h2[x], v2[x]));
    }
  }

  VANTREL_ROW void Rows(int pass, int first, int count) const {
    for (int y = first; y < first + count; ++y) {
      switch (pass) {
        case 0:
          SeedGreens(y);
          break;
        case 1:
          RedBlue(y);
          break;
        case 2:
          Ycc(y);
          break;
        case 3:
          Homogeneity(y);
          break;
        default:
          Choose(y);
          break;
      }
    }
  }
  // Of a pixel's eight colour differences, seven are known before its row
  // is refined: the row above is refined already, the right neighbour and
  // the row below not yet. Only the left one comes from the pixel just
  // refined. The two middle values of eight sorted are the middle one of
  // the seven known (s3) and the eighth clamped into [s2, s4]; of the four
  // of the cross, the middle one of the three known and the fourth clamped
  // between the other two. So the sorting runs over whole runs of pixels
  // in vector lanes, and only that clamp waits for the pixel to the left.
  static constexpr int kRefineRun = 64;
  struct Middles {
    int32_t s2[kRefineRun], s3[kRefineRun], s4[kRefineRun];  // of the seven known differences
    int32_t t0[kRefineRun], t1[kRefineRun], t2[kRefineRun];  // of the three known in the cross
  };
  // The network for eight values without the exchanges that touch the last:
  // with that value above all others they never exchange, so the rest sorts
  // seven. Written out on named values, which stay in vector registers
  // across a step of pixels.
  VANTREL_ROW static void Sort7(int32_t& a0, int32_t& a1, int32_t& a2, int32_t& a3, int32_t& a4, int32_t& a5,
                                int32_t& a6) {
    const auto x = [](int32_t& a, int32_t& b) {
      const int32_t lo = std::min(a, b), hi = std::max(a, b);
      a = lo, b = hi;
    };
    x(a0, a2), x(a1, a3), x(a4, a6), x(a0, a4), x(a1, a5), x(a2, a6), x(a0, a1), x(a2, a3);
    x(a4, a5), x(a2, a4), x(a3, a5), x(a1, a4), x(a3, a6), x(a1, a2), x(a3, a4), x(a5, a6);
  }
  // Colour difference c - green of the n + 2 pixels from `row`, S samples
  // apart.
  template <size_t S>
  VANTREL_ROW static void Differences(const T* row, int n, size_t c, int32_t* d) {
    for (int i = 0; i < n + 2; ++i) d[i] = int32_t(row[size_t(i) * S + c]) - row[size_t(i) * S + 1];
  }
  // The known differences of colour c for the pixels of run r.
  static constexpr int kDifferences = kRefineRun + 8;
  template <size_t CH, size_t UP, bool Wide>
  VANTREL_ROW void KnownMiddles(const RefineIn<T>& r, size_t c, Middles& m) const {
    const int n = r.n;
    int32_t up[kDifferences], mid[kDifferences], dn[kDifferences];
    Differences<UP>(r.up, n, c, up);
    Differences<CH>(r.mid, n, c, mid);
    Differences<CH>(r.dn, n, c, dn);
    if constexpr (Wide) {
      // Steps of eight read up to seven differences past the run's: defined
      // values, whose results nothing uses.
      for (int i = n + 2; i < kDifferences; ++i) up[i] = mid[i] = dn[i] = 0;
      return MiddlesAvx2(up, mid, dn, n, m);
    }
    for (int i = 0; i < n; ++i) {
      int32_t a0 = up[i], a1 = up[i + 1], a2 = up[i + 2], a3 = mid[i + 2], a4 = dn[i], a5 = dn[i + 1], a6 = dn[i + 2];
      Sort7(a0, a1, a2, a3, a4, a5, a6);
      m.s2[i] = a2, m.s3[i] = a3, m.s4[i] = a4;
      // The cross takes green - c above, to the right and below.
      const int32_t a = -up[i + 1], b = -mid[i + 2], e = -dn[i + 1];
      const int32_t lo = std::min(a, b), hi = std::max(a, b);
      m.t0[i] = std::min(lo, e), m.t1[i] = std::max(lo, std::min(hi, e)), m.t2[i] = std::max(hi, e);
    }
  }
  // The same, eight pixels a step in 256-bit lanes (out of line: called
  // once a run).
  __attribute__((target("avx2"), noinline)) static void MiddlesAvx2(const int32_t* up, const int32_t* mid,
                                                                    const int32_t* dn, int n, Middles& m) {
    for (int i = 0; i < n; i += 8) {
      __m256i a0 = Lanes(up + i), a1 = Lanes(up + i + 1), a2 = Lanes(up + i + 2), a3 = Lanes(mid + i + 2),
              a4 = Lanes(dn + i), a5 = Lanes(dn + i + 1), a6 = Lanes(dn + i + 2);
      Exchange8(a0, a2), Exchange8(a1, a3), Exchange8(a4, a6), Exchange8(a0, a4), Exchange8(a1, a5);
      Exchange8(a2, a6), Exchange8(a0, a1), Exchange8(a2, a3), Exchange8(a4, a5), Exchange8(a2, a4);
      Exchange8(a3, a5), Exchange8(a1, a4), Exchange8(a3, a6), Exchange8(a1, a2), Exchange8(a3, a4);
      Exchange8(a5, a6);
      Put(m.s2 + i, a2), Put(m.s3 + i, a3), Put(m.s4 + i, a4);
      const __m256i zero = _mm256_setzero_si256();
      __m256i c0 = _mm256_sub_epi32(zero, Lanes(up + i + 1)), c1 = _mm256_sub_epi32(zero, Lanes(mid + i + 2)),
              c2 = _mm256_sub_epi32(zero, Lanes(dn + i + 1));
      Exchange8(c0, c1), Exchange8(c1, c2), Exchange8(c0, c1);
      Put(m.t0 + i, c0), Put(m.t1 + i, c1), Put(m.t2 + i, c2);
    }
  }
  __attribute__((target("avx2"), always_inline)) static __m256i Lanes(const int32_t* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  }
  __attribute__((target("avx2"), always_inline)) static void Put(int32_t* p, __m256i v) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
  }
  __attribute__((target("avx2"), always_inline)) static void Exchange8(__m256i& a, __m256i& b) {
    const __m256i lo = _mm256_min_epi32(a, b), hi = _mm256_max_epi32(a, b);
    a = lo, b = hi;
  }
  // One run: CH samples a pixel in the frame's rows, UP in the row above
  // and OUT where the refined pixels go. The output may be the middle row
  // itself: each pixel's own samples are read before they are written, and
  // its right neighbour's went into the known differences first.
  template <size_t CH, size_t UP, size_t OUT, bool Wide>
  VANTREL_ROW void RefineOne(const RefineIn<T>& in) const {
    const int32_t hi = max;
    const size_t rc = red, bc = 2 - red;
    Middles mr, mb;
    KnownMiddles<CH, UP, Wide>(in, rc, mr);
    KnownMiddles<CH, UP, Wide>(in, bc, mb);
    const auto clamp = [](int32_t v, int32_t lo, int32_t up) { return std::min(std::max(v, lo), up); };
    const T* c = in.mid + CH;
    T* p = in.out;
    // The refined left neighbour, carried in registers from pixel to pixel.
    int32_t lr = in.left[rc], lg = in.left[1], lb = in.left[bc];
    for (int i = 0; i < in.n; ++i, c += CH, p += OUT) {
      const int32_t g = c[1];
      // Red in a general register: paired with blue in vector lanes it
      // would cost moves between register files on the one chain of
      // dependent steps that sets this loop's speed.
      int32_t r = Clamp(g + (mr.s3[i] + clamp(lr - lg, mr.s2[i], mr.s4[i])) / 2, hi);
      asm("" : "+r"(r));
      const int32_t b = Clamp(g + (mb.s3[i] + clamp(lb - lg, mb.s2[i], mb.s4[i])) / 2, hi);
      const int32_t crossR = (mr.t1[i] + clamp(lg - lr, mr.t0[i], mr.t2[i])) / 2;
      const int32_t crossB = (mb.t1[i] + clamp(lg - lb, mb.t0[i], mb.t2[i])) / 2;
      const int32_t g2 = Clamp((r + b + crossR + crossB) / 2, hi);
      p[rc] = T(r), p[bc] = T(b), p[1] = T(g2);
      lr = r, lg = g2, lb = b;
    }
  }
  // Pixels [x0, x1) of row y in place, a run at a time.
  template <size_t CH, bool Wide>
  VANTREL_ROW void RefineRow(int y, int x0, int x1) const {
    T* up = f.Row(y - 1);
    T* mid = f.Row(y);
    T* dn = f.Row(y + 1);
    for (int run = x0; run < x1; run += kRefineRun) {
      const size_t at = size_t(run - 1) * CH;
      RefineOne<CH, CH, CH, Wide>(
          {up + at, mid + at, dn + at, mid + at, mid + at + CH, std::min(kRefineRun, x1 - run)});
    }
  }
  // Row by row: a pixel's refinement reads the refined pixels above it and
  // to its left, and the unrefined ones to its right and below.
  template <bool Wide>
  VANTREL_ROW void Refine() const {
    for (int y = 2; y < f.height - 2; ++y)
      f.channels == 4 ? RefineRow<4, Wide>(y, 2, f.width - 2) : RefineRow<3, Wide>(y, 2, f.width - 2);
  }
  // A run into a packed image of 3 samples a pixel, from a row above packed
  // the same way.
  template <bool Wide>
  VANTREL_ROW void RefinePacked(const RefineIn<T>& in) const {
    f.channels == 4 ? RefineOne<4, 3, 3, Wide>(in) : RefineOne<3, 3, 3, Wide>(in);
  }
};

// Rows [first, first + count) in chunks that every band worker claims in
// turn, whatever rows its band was given: a worker off its processor holds
// back at most the chunk it is inside, where a band of rows of its own would
// keep the whole pass waiting until it came back. A pass's rows depend on
// nothing else that pass writes, so any split gives the same image.
void ClaimRows(const RowBands& bands, int first, int count, const RowBody& body) {
  if (!bands || count <= 0) return RunRows(bands, first, count, body);
  constexpr int kChunk = 8;
  const int end = first + count;
  std::atomic<int> next{first};
  bands(count, [&](int, int n) {
    if (n <= 0) return;
    for (int y = next.fetch_add(kChunk, std::memory_order_relaxed); y < end;
         y = next.fetch_add(kChunk, std::memory_order_relaxed))
      body(y, std::min(kChunk, end - y));
  });
}

// The refinement on every worker at once, as a wavefront of runs that no
// worker owns. Run k of a row reads the refined pixels above it up to the
// one past its end and the refined pixel to its left: it is ready once run
// k - 1 of its row and runs up to k + 1 of the row above are done. While
// the wave runs the frame keeps its unrefined image and the refined pixels
// go into slots, the first to finish a run publishing its slot. The worker
// that starts a run first writes the run's own slot; a worker that finds no
// ready run that nobody has started takes the ready one that the fewest are
// on into a spare slot of its own. So a worker off its processor holds back
// no one, whatever run it is inside: another does the run again, and when
// the first comes back its copy goes unused. Every worker reads only
// published slots and writes only slots nobody else writes or reads. The
// refined pixels go into the frame once every run is done.
template <typename T>
using PackedFn = void (*)(const FastAhd<T>&, const RefineIn<T>&);

template <typename T>
struct RefineWave {
  static constexpr int kRun = FastAhd<T>::kRefineRun;
  static constexpr int kFirst = 2;  // the first column and row refined
  static constexpr size_t kSlotSamples = size_t(kRun) * 3;
  static constexpr int32_t kOwnSlot = 0;  // a published slot: 0, else 1 + the spare's index
  using RowDone = typename AhdBuffers<T>::RowDone;
  using RunDone = typename AhdBuffers<T>::RunDone;

  const FastAhd<T>& a;
  PackedFn<T> refine;
  RowDone* rows;  // row 0 is the frame's row kFirst
  RunDone* runs;
  T* own;     // rows of the interior's width, each run at its pixels
  T* spares;  // slots of one run each
  int perRow, count, spareCount;
  std::atomic<int> low{0};  // every row above it is done
  std::atomic<int> nextSpare{0};

  RunDone& Run(int r, int k) const { return runs[size_t(r) * size_t(perRow) + size_t(k)]; }
  T* SlotAt(int r, int k, int32_t slot) const {
    if (slot == kOwnSlot) return own + (size_t(r) * size_t(a.f.width - 4) + size_t(k) * kRun) * 3;
    return spares + size_t(slot - 1) * kSlotSamples;
  }
  const T* Slot(int r, int k) const { return SlotAt(r, k, Run(r, k).slot.load(std::memory_order_acquire)); }
  int Width(int k) const { return std::min(kRun, a.f.width - 2 - (kFirst + k * kRun)); }

  // How many runs of row r are done: the row's count, moved on past the
  // runs published since by whoever sees them first.
  int Done(int r) const {
    std::atomic<int32_t>& done = rows[r].done;
    int32_t k = done.load(std::memory_order_acquire);
    while (k < perRow && Run(r, k).slot.load(std::memory_order_acquire) >= 0)
      if (done.compare_exchange_weak(k, k + 1, std::memory_order_acq_rel)) ++k;
    return k;
  }
  int Low() {
    int l = low.load(std::memory_order_acquire);
    while (l < count && Done(l) == perRow)
      if (low.compare_exchange_weak(l, l + 1, std::memory_order_acq_rel)) ++l;
    return l;
  }
  bool Start(int r, int k) const {
    int32_t none = 0;
    return Run(r, k).tries.compare_exchange_strong(none, 1, std::memory_order_relaxed);
  }

  // Where a worker is: its row, its run and how many runs of the row above
  // it has seen done (they stay done: it reads that row again only when it
  // needs more).
  struct Place {
    int r = -1, k = 0, above = 0;
  };
  // The run to do next and whether this worker started it: the next one of
  // the row just done when nobody has started it, else the first ready one
  // from the top that nobody has, else (when it may help) the ready one
  // that the fewest workers are on.
  bool Choose(Place& at, bool mayHelp, bool& first) {
    first = true;
    if (at.r >= 0) {
      const int next = Done(at.r), need = std::min(next + 1, perRow - 1);
      if (at.r > 0 && at.above <= need) at.above = Done(at.r - 1);
      if (next < perRow && (at.r == 0 || at.above > need) && Start(at.r, next)) {
        at.k = next;
        return true;
      }
    }
    Place help;
    int32_t fewest = INT32_MAX;
    // Every row above the first not done is done; the first has the frame's
    // border above it.
    for (int y = Low(), above = perRow; y < count; ++y) {
      const int next = Done(y);
      if (next < perRow && above > std::min(next + 1, perRow - 1)) {
        const int32_t tries = Run(y, next).tries.load(std::memory_order_relaxed);
        if (tries == 0 && Start(y, next)) {
          at = {y, next, above};
          return true;
        }
        if (tries < fewest) help = {y, next, above}, fewest = tries;
      }
      if (next == 0) break;  // no row below starts before this one's first two runs
      above = next;
    }
    if (help.r < 0 || !mayHelp) return false;
    Run(help.r, help.k).tries.fetch_add(1, std::memory_order_relaxed);
    at = help, first = false;
    return true;
  }
  // A spare slot for this worker while any is left.
  bool HoldSpare(int32_t& spare) {
    if (spare < 0 && nextSpare.load(std::memory_order_relaxed) < spareCount) {
      const int32_t s = nextSpare.fetch_add(1, std::memory_order_relaxed);
      if (s < spareCount) spare = s;
    }
    return spare >= 0;
  }

  // Pixels x0 - 1 .. x0 + n of the refined row above run k of row r,
  // 3 samples each.
  void Above(int r, int k, int n, T* up) const {
    const int x0 = kFirst + k * kRun;
    const size_t ch = a.f.channels;
    const T* frame = a.f.Row(kFirst + r - 1);
    const auto put = [up](int i, const T* from) { std::copy(from, from + 3, up + size_t(i) * 3); };
    if (r == 0) {  // the frame's border
      for (int i = 0; i < n + 2; ++i) put(i, frame + size_t(x0 - 1 + i) * ch);
      return;
    }
    put(0, k == 0 ? frame + size_t(x0 - 1) * ch : Slot(r - 1, k - 1) + kSlotSamples - 3);
    const T* above = Slot(r - 1, k);
    std::copy(above, above + size_t(n) * 3, up + 3);
    put(n + 1, k + 1 < perRow ? Slot(r - 1, k + 1) : frame + size_t(x0 + n) * ch);
  }
  void Refine(int r, int k, T* out) const {
    const int y = kFirst + r, x0 = kFirst + k * kRun, n = Width(k);
    T up[size_t(kRun + 2) * 3];
    Above(r, k, n, up);
    const size_t at = size_t(x0 - 1) * a.f.channels;
    const T* left = k == 0 ? a.f.Row(y) + at : Slot(r, k - 1) + kSlotSamples - 3;
    refine(a, {up, a.f.Row(y) + at, a.f.Row(y + 1) + at, left, out, n});
  }
  void Work() {
    Place at;
    int32_t spare = -1;  // held until a run published from it
    for (int idle = 0;;) {
      bool first = true;
      if (!Choose(at, HoldSpare(spare), first)) {
        if (Low() >= count) return;
        at.r = -1;
        if (++idle >= 64) std::this_thread::yield();
        continue;
      }
      idle = 0;
      const int32_t slot = first ? kOwnSlot : spare + 1;
      Refine(at.r, at.k, SlotAt(at.r, at.k, slot));
      int32_t none = -1;
      if (!Run(at.r, at.k).slot.compare_exchange_strong(none, slot, std::memory_order_acq_rel)) continue;
      if (!first) spare = -1;
      // The row's count moved on here, where its line is, rather than by
      // the next worker to look.
      int32_t k = at.k;
      rows[at.r].done.compare_exchange_strong(k, k + 1, std::memory_order_acq_rel);
    }
  }
  // Rows [first, first + n) into the frame.
  void Store(int first, int n) const {
    const size_t ch = a.f.channels;
    for (int r = first; r < first + n; ++r) {
      T* row = a.f.Row(kFirst + r);
      for (int k = 0; k < perRow; ++k) {
        const T* from = Slot(r, k);
        T* to = row + size_t(kFirst + k * kRun) * ch;
        const int w = Width(k);
        if (ch == 3) {
          std::copy(from, from + size_t(w) * 3, to);
          continue;
        }
        for (int i = 0; i < w; ++i) std::copy(from + size_t(i) * 3, from + size_t(i) * 3 + 3, to + size_t(i) * ch);
      }
    }
  }
};

// One copy of the passes for the baseline processor and one for AVX2; each
// takes every call inside it inline.
template <typename T>
__attribute__((flatten)) void FastRowsBase(const FastAhd<T>& a, int pass, int first, int count) {
  a.Rows(pass, first, count);
}
template <typename T>
__attribute__((target("avx2"), flatten)) void FastRowsAvx2(const FastAhd<T>& a, int pass, int first, int count) {
  a.Rows(pass, first, count);
}
template <typename T>
__attribute__((flatten)) void RefinePackedBase(const FastAhd<T>& a, const RefineIn<T>& in) {
  a.template RefinePacked<false>(in);
}
template <typename T>
__attribute__((target("avx2"), flatten)) void RefinePackedAvx2(const FastAhd<T>& a, const RefineIn<T>& in) {
  a.template RefinePacked<true>(in);
}
template <typename T>
__attribute__((flatten)) void FastRefine(const FastAhd<T>& a) {
  a.template Refine<false>();
}
template <typename T>
__attribute__((target("avx2"), flatten)) void FastRefineAvx2(const FastAhd<T>& a) {
  a.template Refine<true>();
}

// Every band worker on the refinement: each band of the interior's rows
// joins the wavefront, whatever rows it was given. The slots take the
// YCbCr images, which nothing reads once the pixels are chosen: the run's
// own slots fit the one, as many spares as fit the other.
template <typename T>
void RefineInBands(bool avx2, const FastAhd<T>& a, AhdBuffers<T>& w, const RowBands& bands) {
  using Wave = RefineWave<T>;
  const int rows = a.f.height - 4, perRow = (a.f.width - 4 + Wave::kRun - 1) / Wave::kRun;
  const size_t runs = size_t(rows) * size_t(perRow);
  if (w.refinedRows < rows) {
    w.refined = std::make_unique<typename Wave::RowDone[]>(size_t(rows));
    w.refinedRows = rows;
  }
  if (w.runCount < runs) {
    w.runs = std::make_unique<typename Wave::RunDone[]>(runs);
    w.runCount = runs;
  }
  for (int r = 0; r < rows; ++r) w.refined[size_t(r)].done.store(0, std::memory_order_relaxed);
  for (size_t i = 0; i < runs; ++i) {
    w.runs[i].slot.store(-1, std::memory_order_relaxed);
    w.runs[i].tries.store(0, std::memory_order_relaxed);
  }
  const int spares = int(std::min<size_t>(w.yv.size() / Wave::kSlotSamples, INT32_MAX - 1));
  Wave wave{a,
            avx2 ? RefinePackedAvx2<T> : RefinePackedBase<T>,
            w.refined.get(),
            w.runs.get(),
            w.yh.data(),
            w.yv.data(),
            perRow,
            rows,
            spares};
  bands(rows, [&wave](int, int n) {
    if (n > 0) wave.Work();
  });
  ClaimRows(bands, 0, rows, [&wave](int first, int n) { wave.Store(first, n); });
}

template <typename T>
void DemosaicAhdFast(bool avx2, const BayerFrame<T>& f, AhdBuffers<T>& w, const RowBands& bands) {
  const size_t pixels = size_t(f.width) * size_t(f.height);
  Grow(w, pixels, false);
  const auto planes = [pixels](std::vector<T>& b) {
    return std::array<T*, 3>{b.data(), b.data() + pixels, b.data() + 2 * pixels};
  };
  const auto h = planes(w.h), v = planes(w.v), yh = planes(w.yh), yv = planes(w.yv);
  // clang-format off
  const FastAhd<T> a{f, {h[0], h[1], h[2]}, {v[0], v[1], v[2]}, {yh[0], yh[1], yh[2]}, {yv[0], yv[1], yv[2]},
                     w.homoH.data(), w.homoV.data(), f.Max(), f.sites[(1 * 4) + 0]};
  // clang-format on
  // Rows 1 and height - 2 of the maps are read around the interior.
  for (uint8_t* m : {w.homoH.data(), w.homoV.data()}) {
    std::fill(m + a.At(1), m + a.At(2), 0);
    std::fill(m + a.At(f.height - 2), m + a.At(f.height - 1), 0);
  }
  const auto run = avx2 ? FastRowsAvx2<T> : FastRowsBase<T>;
  for (int pass = 0; pass < 5; ++pass) {
    const bool all = pass == 0 || pass == 2;
    const int first = all ? 0 : 2, count = all ? f.height : f.height - 4;
    ClaimRows(bands, first, count, [&](int b, int n) { run(a, pass, b, n); });
  }
  if (bands)
    RefineInBands(avx2, a, w, bands);
  else if (avx2)
    FastRefineAvx2(a);
  else
    FastRefine(a);
}

#undef VANTREL_NO_ALIAS
#undef VANTREL_ROW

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
void DemosaicAhdAt(SimdLevel level, const BayerFrame<T>& f, AhdBuffers<T>& w, const RowBands& bands) {
  DemosaicBorder(f);
  if (f.width < 5 || f.height < 5) return;
  if (level == SimdLevel::kScalar) return DemosaicAhdPlain(f, w, bands);
  DemosaicAhdFast(level == SimdLevel::kAvx2, f, w, bands);
}

template <typename T>
void DemosaicAhd(const BayerFrame<T>& f, AhdBuffers<T>& w, const RowBands& bands) {
  DemosaicAhdAt(LibrarySimd(), f, w, bands);
}

template Ycc RgbToYcc601<uint8_t>(uint32_t, uint32_t, uint32_t, uint8_t);
template Ycc RgbToYcc601<uint16_t>(uint32_t, uint32_t, uint32_t, uint8_t);
template void DemosaicAhd<uint8_t>(const BayerFrame<uint8_t>&, AhdBuffers<uint8_t>&, const RowBands&);
template void DemosaicAhd<uint16_t>(const BayerFrame<uint16_t>&, AhdBuffers<uint16_t>&, const RowBands&);
template void DemosaicAhdAt<uint8_t>(SimdLevel, const BayerFrame<uint8_t>&, AhdBuffers<uint8_t>&, const RowBands&);
template void DemosaicAhdAt<uint16_t>(SimdLevel, const BayerFrame<uint16_t>&, AhdBuffers<uint16_t>&, const RowBands&);

}  // namespace vantrel::pl
