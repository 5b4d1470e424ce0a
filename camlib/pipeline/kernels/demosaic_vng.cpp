// Variable-number-of-gradients demosaic. Every interior pixel measures
// eight directional gradients on raw samples, keeps the directions whose
// gradient is at most (smallest + largest / 2), and moves each missing
// colour by the mean colour difference along the kept directions.
//
// Every term reads raw samples only, so rows and pixels are independent.
// The vector body handles a fixed run of pixels with element-wise loops over
// arrays (one per gradient and per slot), computing both site kinds and
// picking by column parity; the scalar path does one pixel at a time with
// the same tables.
#include <algorithm>
#include <cstdlib>

#include "pipeline/kernels/demosaic.h"
#include "pipeline/kernels/vng_tables.h"

namespace vantrel::pl {
namespace {

// The tables with (row, column) offsets turned into offsets in the raw frame.
struct VngPlan {
  int32_t a[2][8][6], b[2][8][6];
  uint8_t half[2][8][6];
  int32_t at[2][8][3][4];
  uint8_t n[2][8][3], shift[2][8][3];
};

VngPlan PlanFor(int width) {
  VngPlan p{};
  for (int k = 0; k < 2; ++k) {
    for (int d = 0; d < 8; ++d) {
      for (int t = 0; t < 6; ++t) {
        const vng::Diff& g = vng::kGradient[k][d][t];
        p.a[k][d][t] = g.ay * width + g.ax;
        p.b[k][d][t] = g.by * width + g.bx;
        p.half[k][d][t] = g.half;
      }
      for (int s = 0; s < 3; ++s) {
        const vng::Mean& m = vng::kTerm[k][d][s];
        p.n[k][d][s] = m.n;
        p.shift[k][d][s] = uint8_t(m.n == 4 ? 2 : m.n == 2 ? 1 : 0);
        for (int i = 0; i < 4; ++i) p.at[k][d][s][i] = i < m.n ? m.at[i][0] * width + m.at[i][1] : 0;
      }
    }
  }
  return p;
}

// Colour slots of a pixel moved by the kept directions, before clamping.
inline int32_t Moved(int32_t own, int32_t sumOwn, int32_t sum, int32_t n, int32_t max) {
  const int32_t v = own + (sum - sumOwn) / n;  // C++ division truncates toward zero
  return std::clamp(v, 0, max);
}

template <typename T>
void VngPixel(const VngPlan& P, const T* p, int kind, int32_t max, int32_t out[3]) {
  int32_t g[8];
  for (int d = 0; d < 8; ++d) {
    int32_t s = 0;
    for (int t = 0; t < 6; ++t) s += std::abs(int32_t(p[P.a[kind][d][t]]) - p[P.b[kind][d][t]]) >> P.half[kind][d][t];
    g[d] = s;
  }
  const int32_t lo = *std::min_element(g, g + 8), hi = *std::max_element(g, g + 8);
  const int32_t threshold = lo + (hi >> 1);
  int32_t sum[3] = {}, n = 0;
  for (int d = 0; d < 8; ++d) {
    if (g[d] > threshold) continue;
    ++n;
    for (int s = 0; s < 3; ++s) {
      int32_t m = 0;
      for (int i = 0; i < P.n[kind][d][s]; ++i) m += p[P.at[kind][d][s][i]];
      sum[s] += m >> P.shift[kind][d][s];
    }
  }
  out[0] = p[0];
  out[1] = Moved(p[0], sum[0], sum[1], n, max);
  out[2] = Moved(p[0], sum[0], sum[2], n, max);
}

constexpr int kRun = 32;  // even: lane parity is fixed within a run

struct VngRunOut {
  int32_t slot[3][kRun];
};

// Gradient d of kind k for every pixel of the run, added into g.
template <typename T>
__attribute__((always_inline)) inline void Gradient(const VngPlan& P, const T* p, int k, int d, int32_t* g) {
  for (int i = 0; i < kRun; ++i) g[i] = 0;
  for (int t = 0; t < 6; ++t) {
    const T *a = p + P.a[k][d][t], *b = p + P.b[k][d][t];
    const int h = P.half[k][d][t];
    for (int i = 0; i < kRun; ++i) g[i] += std::abs(int32_t(a[i]) - int32_t(b[i])) >> h;
  }
}

template <typename T>
__attribute__((always_inline)) inline void Mean(const VngPlan& P, const T* p, int k, int d, int s, int32_t* m) {
  const int32_t* at = P.at[k][d][s];
  const int n = P.n[k][d][s];
  for (int i = 0; i < kRun; ++i) m[i] = p[at[0] + i];
  for (int j = 1; j < n; ++j)
    for (int i = 0; i < kRun; ++i) m[i] += p[at[j] + i];
  const int sh = P.shift[k][d][s];
  for (int i = 0; i < kRun; ++i) m[i] >>= sh;
}

// rb[i] is 1 where lane i is a red or blue site.
template <typename T>
__attribute__((always_inline)) inline void VngRun(const VngPlan& P, const T* p, const int32_t* rb, int32_t max,
                                                  VngRunOut& out) {
  int32_t g[8][kRun], tmp[kRun], lo[kRun], hi[kRun], n[kRun] = {}, sum[3][kRun] = {};
  for (int d = 0; d < 8; ++d) {
    Gradient(P, p, 0, d, g[d]);
    if (d < 4) continue;  // the axial gradients are the same at every site
    Gradient(P, p, 1, d, tmp);
    for (int i = 0; i < kRun; ++i) g[d][i] = rb[i] ? g[d][i] : tmp[i];
  }
  for (int i = 0; i < kRun; ++i) lo[i] = hi[i] = g[0][i];
  for (int d = 1; d < 8; ++d)
    for (int i = 0; i < kRun; ++i) lo[i] = std::min(lo[i], g[d][i]), hi[i] = std::max(hi[i], g[d][i]);
  for (int i = 0; i < kRun; ++i) lo[i] += hi[i] >> 1;  // the threshold
  for (int d = 0; d < 8; ++d) {
    for (int i = 0; i < kRun; ++i) n[i] += g[d][i] <= lo[i];
    for (int s = 0; s < 3; ++s) {
      Mean(P, p, 0, d, s, hi);
      Mean(P, p, 1, d, s, tmp);
      for (int i = 0; i < kRun; ++i) sum[s][i] += g[d][i] <= lo[i] ? (rb[i] ? hi[i] : tmp[i]) : 0;
    }
  }
  for (int i = 0; i < kRun; ++i) {
    out.slot[0][i] = p[i];
    // Exact: |difference| < 2^20, so the double quotient truncates like the integer one.
    for (int s = 1; s < 3; ++s) {
      const int32_t v = p[i] + int32_t(double(sum[s][i] - sum[0][i]) / double(n[i]));
      out.slot[s][i] = v < 0 ? 0 : v > max ? max : v;
    }
  }
}

template <typename T>
struct VngRow {
  const BayerFrame<T>* f;
  const VngPlan* plan;
  int y;
  uint8_t k, q;  // channel of the row's red-or-blue colour, its column parity
};

template <typename T>
void StorePixel(const VngRow<T>& r, int x, const int32_t slot[3]) {
  T* o = r.f->Row(r.y) + size_t(x) * r.f->channels;
  const bool rb = (x & 1) == r.q;
  o[rb ? r.k : 1] = T(slot[0]);
  o[rb ? 1 : r.k] = T(slot[1]);
  o[2 - r.k] = T(slot[2]);
}

template <typename T>
__attribute__((always_inline)) inline size_t RowBody(const VngRow<T>& r, int x0, int x1) {
  int32_t rb[kRun];
  for (int i = 0; i < kRun; ++i) rb[i] = ((x0 + i) & 1) == r.q;
  VngRunOut out;
  int x = x0;
  for (; x + kRun <= x1; x += kRun) {
    VngRun(*r.plan, r.f->Raw(r.y) + x, rb, r.f->Max(), out);
    for (int i = 0; i < kRun; ++i) {
      const int32_t slot[3] = {out.slot[0][i], out.slot[1][i], out.slot[2][i]};
      StorePixel(r, x + i, slot);
    }
  }
  return size_t(x - x0);
}

template <typename T>
__attribute__((target("avx2"))) size_t RowBodyAvx2(const VngRow<T>& r, int x0, int x1) {
  return RowBody(r, x0, x1);
}

template <typename T>
size_t RowBodySse2(const VngRow<T>& r, int x0, int x1) {
  return RowBody(r, x0, x1);
}

}  // namespace

template <typename T>
void DemosaicVngAt(SimdLevel level, const BayerFrame<T>& f, const RowBands& bands) {
  DemosaicBorder(f);
  if (f.width < 5 || f.height < 5) return;
  const VngPlan plan = PlanFor(f.width);
  size_t (*body)(const VngRow<T>&, int, int) = level == SimdLevel::kScalar ? nullptr
                                               : level == SimdLevel::kAvx2  ? RowBodyAvx2<T>
                                                                            : RowBodySse2<T>;
  RunRows(bands, 2, f.height - 4, [&](int first, int count) {
    for (int y = first; y < first + count; ++y) {
      const uint8_t s0 = f.Site(0, y), s1 = f.Site(1, y);
      const VngRow<T> r{&f, &plan, y, s0 != 1 ? s0 : s1, uint8_t(s0 != 1 ? 0 : 1)};
      int x = 2 + (body ? int(body(r, 2, f.width - 2)) : 0);
      for (; x < f.width - 2; ++x) {
        int32_t slot[3];
        VngPixel(plan, f.Raw(y) + x, (x & 1) == r.q ? 0 : 1, f.Max(), slot);
        StorePixel(r, x, slot);
      }
    }
  });
}

template <typename T>
void DemosaicVng(const BayerFrame<T>& f, const RowBands& bands) {
  DemosaicVngAt(LibrarySimd(), f, bands);
}

template void DemosaicVng<uint8_t>(const BayerFrame<uint8_t>&, const RowBands&);
template void DemosaicVng<uint16_t>(const BayerFrame<uint16_t>&, const RowBands&);
template void DemosaicVngAt<uint8_t>(SimdLevel, const BayerFrame<uint8_t>&, const RowBands&);
template void DemosaicVngAt<uint16_t>(SimdLevel, const BayerFrame<uint16_t>&, const RowBands&);

}  // namespace vantrel::pl
