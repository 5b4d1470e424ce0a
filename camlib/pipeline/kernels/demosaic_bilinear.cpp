// Bilinear demosaic: a red or blue site takes the mean of its four axial
// neighbours for green and of its four diagonal ones for the other colour; a
// green site takes the mean of its left/right and upper/lower neighbours for
// the two other colours and, for green itself, the mean of its sample and
// its upper-left green neighbour.
//
// A row of the interior alternates one red-or-blue column and one green
// column. The vector body works on a fixed run of pixels: it computes every
// candidate mean for every pixel of the run (plain element-wise loops the
// compiler turns into vector code), then picks per column parity while it
// stores. It returns how many pixels it did; the scalar loop finishes.
#include <algorithm>

#include "pipeline/kernels/demosaic.h"

namespace vantrel::pl {
namespace {

// What one interior row needs: its three raw rows, its output row, the
// channel k of its red-or-blue sites (m = 2 - k the other) and their column
// parity q.
template <typename T>
struct BilinearRow {
  const T *up, *mid, *dn;
  T* out;
  uint8_t channels, k, q;
};

template <typename T>
BilinearRow<T> RowOf(const BayerFrame<T>& f, int y) {
  const uint8_t s0 = f.Site(0, y), s1 = f.Site(1, y);
  const bool evenRb = s0 != 1;
  return {f.Raw(y - 1), f.Raw(y), f.Raw(y + 1), f.Row(y), f.channels, evenRb ? s0 : s1, uint8_t(evenRb ? 0 : 1)};
}

template <typename T>
inline void BilinearPixel(const BilinearRow<T>& r, int x) {
  const T *u = r.up + x, *c = r.mid + x, *d = r.dn + x;
  T* o = r.out + size_t(x) * r.channels;
  const uint8_t m = uint8_t(2 - r.k);
  if ((x & 1) == r.q) {
    o[r.k] = c[0];
    o[1] = T((uint32_t(u[0]) + d[0] + c[-1] + c[1]) >> 2);
    o[m] = T((uint32_t(u[-1]) + u[1] + d[-1] + d[1]) >> 2);
  } else {
    o[1] = T((uint32_t(c[0]) + u[-1]) >> 1);
    o[r.k] = T((uint32_t(c[-1]) + c[1]) >> 1);
    o[m] = T((uint32_t(u[0]) + d[0]) >> 1);
  }
}

constexpr int kRun = 64;  // pixels per vector step; even, so lane parity is fixed

// Candidate means of a run starting at an even column. Wide enough for the
// sums of four 16-bit samples.
template <typename T>
struct Candidates {
  using W = std::conditional_t<sizeof(T) == 1, uint16_t, uint32_t>;
  W own[kRun], cross[kRun], diag[kRun], ul[kRun], hpair[kRun], vpair[kRun];
};

template <typename T>
__attribute__((always_inline)) inline void ComputeRun(const T* u, const T* c, const T* d, Candidates<T>& k) {
  using W = typename Candidates<T>::W;
  for (int i = 0; i < kRun; ++i) {
    const W h = W(W(c[i - 1]) + c[i + 1]), v = W(W(u[i]) + d[i]);
    k.own[i] = c[i];
    k.cross[i] = W((h + v) >> 2);
    k.diag[i] = W((W(u[i - 1]) + u[i + 1] + d[i - 1] + d[i + 1]) >> 2);
    k.ul[i] = W((W(c[i]) + u[i - 1]) >> 1);
    k.hpair[i] = W(h >> 1);
    k.vpair[i] = W(v >> 1);
  }
}

// Stores a run: pixels of parity q are red-or-blue sites.
template <typename T, int CH>
__attribute__((always_inline)) inline void StoreRun(const Candidates<T>& k, T* o, uint8_t ck, uint8_t q) {
  const uint8_t m = uint8_t(2 - ck);
  for (int i = 0; i < kRun; i += 2) {
    const int rb = i + q, g = i + 1 - q;
    T* a = o + rb * CH;
    T* b = o + g * CH;
    a[ck] = T(k.own[rb]);
    a[1] = T(k.cross[rb]);
    a[m] = T(k.diag[rb]);
    b[ck] = T(k.hpair[g]);
    b[1] = T(k.ul[g]);
    b[m] = T(k.vpair[g]);
  }
}

template <typename T>
__attribute__((always_inline)) inline size_t RowBody(const BilinearRow<T>& r, int x0, int x1) {
  Candidates<T> k;
  int x = x0;
  for (; x + kRun <= x1; x += kRun) {
    ComputeRun(r.up + x, r.mid + x, r.dn + x, k);
    if (r.channels == 4)
      StoreRun<T, 4>(k, r.out + size_t(x) * 4, r.k, r.q);
    else
      StoreRun<T, 3>(k, r.out + size_t(x) * 3, r.k, r.q);
  }
  return size_t(x - x0);
}

template <typename T>
__attribute__((target("avx2"))) size_t RowBodyAvx2(const BilinearRow<T>& r, int x0, int x1) {
  return RowBody(r, x0, x1);
}

template <typename T>
size_t RowBodySse2(const BilinearRow<T>& r, int x0, int x1) {
  return RowBody(r, x0, x1);
}

template <typename T>
using Body = size_t (*)(const BilinearRow<T>&, int, int);

template <typename T>
Body<T> BodyFor(SimdLevel level) {
  if (level == SimdLevel::kScalar) return nullptr;
  return level == SimdLevel::kAvx2 ? RowBodyAvx2<T> : RowBodySse2<T>;
}

}  // namespace

template <typename T>
void DemosaicBilinearAt(SimdLevel level, const BayerFrame<T>& f, const RowBands& bands) {
  DemosaicBorder(f);
  if (f.width < 5 || f.height < 5) return;
  // Pairs of rows and columns from 2 on: with an odd size the last pair
  // reaches row or column size - 2, over the border fill.
  const int rows = 2 * (((f.height - 5) >> 1) + 1), x1 = 2 + 2 * (((f.width - 5) >> 1) + 1);
  const Body<T> body = BodyFor<T>(level);
  RunRows(bands, 2, rows, [&](int first, int count) {
    for (int y = first; y < first + count; ++y) {
      const BilinearRow<T> r = RowOf(f, y);
      int x = 2 + (body ? int(body(r, 2, x1)) : 0);
      for (; x < x1; ++x) BilinearPixel(r, x);
    }
  });
}

template <typename T>
void DemosaicBilinear(const BayerFrame<T>& f, const RowBands& bands) {
  DemosaicBilinearAt(LibrarySimd(), f, bands);
}

template void DemosaicBilinear<uint8_t>(const BayerFrame<uint8_t>&, const RowBands&);
template void DemosaicBilinear<uint16_t>(const BayerFrame<uint16_t>&, const RowBands&);
template void DemosaicBilinearAt<uint8_t>(SimdLevel, const BayerFrame<uint8_t>&, const RowBands&);
template void DemosaicBilinearAt<uint16_t>(SimdLevel, const BayerFrame<uint16_t>&, const RowBands&);

}  // namespace vantrel::pl
