// Variable-number-of-gradients demosaic. Every interior pixel measures
// eight directional gradients on raw samples, keeps the directions whose
// gradient is at most (smallest + largest / 2), and moves each missing
// colour by the mean colour difference along the kept directions.
//
// Every term reads raw samples only, so rows and pixels are independent.
// The scalar path does one pixel at a time with the tables; the vector body
// below uses the same tables on column-split planes.
#include <algorithm>
#include <cstdlib>
#include <type_traits>

#include "pipeline/kernels/avx512.h"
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

// The vector body works on chunks of 2 kRun columns starting at an even
// column. It first splits the five raw rows around the chunk into even and
// odd columns; in those planes a pixel's neighbour (dy, dx) sits at the same
// place for every pixel of one column parity, so each parity (one site kind
// per row) runs as plain element-wise loops over kRun pixels, with only its
// own kind's gradients and terms. The compiler turns the loops into vector
// code for each target.
constexpr int kRun = 32;
constexpr int kPlane = kRun + 2;  // samples per plane row

// Where the taps of one site kind lie in the planes, for the pixels of one
// column parity of a chunk: offsets into Planes::at.
struct RunPlan {
  int16_t a[8][6], b[8][6];
  uint8_t half[8][6], terms[8];
  int16_t at[8][3][4];
  uint8_t n[8][3], shift[8][3];
  int16_t centre;
};

// Plane 0 holds columns xs - 2 + 2j of the chunk starting at xs, plane 1
// columns xs - 1 + 2j; row r is raw row y - 2 + r.
template <typename W>
struct Planes {
  W at[2][5][kPlane];
};

// Offset of neighbour (dy, dx) of pixel 0 of parity p (column xs + p).
constexpr int16_t TapAt(int p, int dy, int dx) {
  const int column = p + dx + 2;  // relative to xs - 2
  return int16_t(((column & 1) * 5 + dy + 2) * kPlane + (column >> 1));
}

struct ChunkPlans {
  RunPlan plan[2][2];  // [column parity][site kind]
};

constexpr ChunkPlans MakeChunkPlans() {
  ChunkPlans c{};
  for (int p = 0; p < 2; ++p)
    for (int k = 0; k < 2; ++k) {
      RunPlan& r = c.plan[p][k];
      r.centre = TapAt(p, 0, 0);
      for (int d = 0; d < 8; ++d) {
        int t = 0;
        for (const vng::Diff& g : vng::kGradient[k][d]) {
          if (g.ay == g.by && g.ax == g.bx) continue;  // unused entry
          r.a[d][t] = TapAt(p, g.ay, g.ax);
          r.b[d][t] = TapAt(p, g.by, g.bx);
          r.half[d][t] = g.half;
          ++t;
        }
        r.terms[d] = uint8_t(t);
        for (int s = 0; s < 3; ++s) {
          const vng::Mean& m = vng::kTerm[k][d][s];
          r.n[d][s] = m.n;
          r.shift[d][s] = uint8_t(m.n == 4 ? 2 : m.n == 2 ? 1 : 0);
          for (int i = 0; i < m.n; ++i) r.at[d][s][i] = TapAt(p, m.at[i][0], m.at[i][1]);
        }
      }
    }
  return c;
}

constexpr ChunkPlans kChunkPlans = MakeChunkPlans();

// Lane type: 16 bits hold every sum of 8-bit samples, 16-bit samples need 32.
template <typename T>
using Lane = std::conditional_t<sizeof(T) == 1, int16_t, int32_t>;

// Vectors of lanes of `Bytes` bytes, in the compiler's generic vector
// types: each target below turns them into its own instructions.
template <typename W, int Bytes>
struct Vec {
  static constexpr int kLanes = Bytes / int(sizeof(W));
  typedef W V __attribute__((vector_size(Bytes)));
  typedef int32_t I __attribute__((vector_size(4 * kLanes)));
  typedef float F __attribute__((vector_size(4 * kLanes)));
};

template <typename V, typename W>
__attribute__((always_inline)) inline void Load(V& v, const W* p) {
  __builtin_memcpy(&v, p, sizeof v);
}

// kRun pixels of column parity Parity and site kind Kind; slot[s][i]
// before the store. The plan is a constant: every tap offset, count and
// shift is fixed in the code, and the loops over them unroll.
template <typename W, int Bytes, int Parity, int Kind>
__attribute__((always_inline)) inline void VngKindRun(const W* q, int32_t max, W slot[3][kRun]) {
  using V = typename Vec<W, Bytes>::V;
  using I = typename Vec<W, Bytes>::I;
  using F = typename Vec<W, Bytes>::F;
  constexpr int L = Vec<W, Bytes>::kLanes;
  constexpr const RunPlan& P = kChunkPlans.plan[Parity][Kind];
  for (int i = 0; i < kRun; i += L) {
    const W* p = q + i;
    V g[8];
#pragma GCC unroll 8
    for (int d = 0; d < 8; ++d) {
      V sum = V{};
#pragma GCC unroll 6
      for (int t = 0; t < P.terms[d]; ++t) {
        V a, b;
        Load(a, p + P.a[d][t]);
        Load(b, p + P.b[d][t]);
        const V diff = a - b;
        sum += (diff < 0 ? -diff : diff) >> P.half[d][t];
      }
      g[d] = sum;
    }
    V lo = g[0], hi = g[0];
    for (int d = 1; d < 8; ++d) {
      lo = g[d] < lo ? g[d] : lo;
      hi = g[d] > hi ? g[d] : hi;
    }
    const V threshold = lo + (hi >> 1);
    V n = V{}, sums[3] = {V{}, V{}, V{}};
#pragma GCC unroll 8
    for (int d = 0; d < 8; ++d) {
      const V keep = g[d] <= threshold;  // all ones where kept
      n -= keep;
#pragma GCC unroll 3
      for (int s = 0; s < 3; ++s) {
        const int16_t* at = P.at[d][s];
        V m, m1;
        Load(m, p + at[0]);
#pragma GCC unroll 4
        for (int j = 1; j < P.n[d][s]; ++j) {
          Load(m1, p + at[j]);
          m += m1;
        }
        sums[s] += (m >> P.shift[d][s]) & keep;
      }
    }
    V c;
    Load(c, p + P.centre);
    __builtin_memcpy(slot[0] + i, &c, sizeof c);
    // Exact: |difference| < 2^19 and n <= 8, so the float quotient is never
    // rounded across an integer and truncates like the integer one.
    const I ci = __builtin_convertvector(c, I), s0 = __builtin_convertvector(sums[0], I);
    const F nf = __builtin_convertvector(__builtin_convertvector(n, I), F);
    for (int s = 1; s < 3; ++s) {
      const F diff = __builtin_convertvector(__builtin_convertvector(sums[s], I) - s0, F);
      I v = ci + __builtin_convertvector(diff / nf, I);
      v = v < 0 ? I{} : v;
      v = v > max ? I{} + max : v;
      const V out = __builtin_convertvector(v, V);
      __builtin_memcpy(slot[s] + i, &out, sizeof out);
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

// Pixels x0 (even) .. x1 - 1 in chunks of 2 kRun columns; returns how many
// it did from x0 on.
template <typename T, int Bytes>
__attribute__((always_inline)) inline size_t RowBody(const VngRow<T>& r, int x0, int x1) {
  using W = Lane<T>;
  Planes<W> planes;
  W slot[2][3][kRun];
  const BayerFrame<T>& f = *r.f;
  const int32_t max = f.Max();
  const unsigned ch = f.channels;
  T* out = f.Row(r.y);
  // Column parity p of the chunk holds red-or-blue sites when p == q: the
  // channels its first two slots go to. Held in locals, as is each pixel's
  // slot, because the samples' byte stores may alias anything read through
  // a pointer.
  const size_t even0 = r.q == 0 ? r.k : 1, even1 = r.q == 0 ? 1 : r.k;
  const size_t odd0 = ch + (r.q == 1 ? r.k : 1), odd1 = ch + (r.q == 1 ? 1 : r.k);
  const size_t third = 2 - r.k;
  int x = x0, done = x0;  // even
  while (x + 2 * kRun <= x1) {
    for (int row = 0; row < 5; ++row) {
      const T* src = f.Raw(r.y - 2 + row) + x - 2;
      W *even = planes.at[0][row], *odd = planes.at[1][row];
      for (int j = 0; j < kPlane; ++j) even[j] = W(src[2 * j]), odd[j] = W(src[2 * j + 1]);
    }
    // Parity q holds the red-or-blue sites (kind 0), the other the green.
    if (r.q == 0) {
      VngKindRun<W, Bytes, 0, 0>(planes.at[0][0], max, slot[0]);
      VngKindRun<W, Bytes, 1, 1>(planes.at[0][0], max, slot[1]);
    } else {
      VngKindRun<W, Bytes, 0, 1>(planes.at[0][0], max, slot[0]);
      VngKindRun<W, Bytes, 1, 0>(planes.at[0][0], max, slot[1]);
    }
    T* o = out + size_t(x) * ch;
    for (int i = 0; i < kRun; ++i, o += 2 * ch) {
      const W e0 = slot[0][0][i], e1 = slot[0][1][i], e2 = slot[0][2][i];
      const W o0 = slot[1][0][i], o1 = slot[1][1][i], o2 = slot[1][2][i];
      o[even0] = T(e0), o[even1] = T(e1), o[third] = T(e2);
      o[odd0] = T(o0), o[odd1] = T(o1), o[ch + third] = T(o2);
    }
    done = x + 2 * kRun;
    // The remainder of the row as one more chunk that ends at its last even
    // column: it overlaps the chunk before and computes some of its pixels
    // again, to the same values (a pixel reads only raw samples), where the
    // scalar rule would take the remainder a pixel at a time.
    if (done + 2 * kRun <= x1)
      x = done;
    else if (x1 - done >= 2)
      x = x0 + ((x1 - x0 - 2 * kRun) & ~1);
    else
      break;
  }
  return size_t(done - x0);
}

template <typename T>
VT_AVX512 size_t RowBodyAvx512(const VngRow<T>& r, int x0, int x1) {
  return RowBody<T, 64>(r, x0, x1);
}

template <typename T>
__attribute__((target("avx2"))) size_t RowBodyAvx2(const VngRow<T>& r, int x0, int x1) {
  return RowBody<T, 32>(r, x0, x1);
}

template <typename T>
__attribute__((target("sse4.1"))) size_t RowBodySse41(const VngRow<T>& r, int x0, int x1) {
  return RowBody<T, 32>(r, x0, x1);
}

template <typename T>
size_t RowBodySse2(const VngRow<T>& r, int x0, int x1) {
  return RowBody<T, 32>(r, x0, x1);
}

}  // namespace

template <typename T>
void DemosaicVngAt(SimdLevel level, const BayerFrame<T>& f, const RowBands& bands) {
  DemosaicBorder(f);
  if (f.width < 5 || f.height < 5) return;
  const VngPlan plan = PlanFor(f.width);
  const bool avx512 = level == SimdLevel::kAvx2 && vec::HasBytePermute();
  size_t (*body)(const VngRow<T>&, int, int) = level == SimdLevel::kScalar  ? nullptr
                                               : avx512                     ? RowBodyAvx512<T>
                                               : level == SimdLevel::kAvx2  ? RowBodyAvx2<T>
                                               : level == SimdLevel::kSse41 ? RowBodySse41<T>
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
