// The border fill shared by every own demosaic kernel, and the pattern of a
// sub-image.
#include <algorithm>

#include "pipeline/kernels/demosaic.h"

namespace vantrel::pl {
namespace {

// sum / count for the counts a colour can have among a pixel's eight
// neighbours (0 to 8; none gives 0) as a product with the count's
// reciprocal rounded up, which truncates exactly as the division for every
// sum of eight samples of up to 16 bits (below 2^20). No branch on the
// count: a pixel's counts change with its column and row.
inline uint32_t DivideSmall(uint32_t sum, uint32_t count) {
  static constexpr uint64_t kInverse[9] = {0,           1ull << 32,  1ull << 31,  0x55555556u, 1ull << 30,
                                           0x33333334u, 0x2AAAAAABu, 0x24924925u, 1ull << 29};
  return uint32_t((uint64_t(sum) * kInverse[count]) >> 32);
}

// A row's raw rows (a missing neighbour row is the row itself, which
// counts nothing where it is read), its output row and the depth's largest
// sample, found once for the pixels of the row.
template <typename T>
struct BorderRow {
  const T *above, *mid, *below;
  T* out;
  uint32_t max;
};

template <typename T>
BorderRow<T> BorderRowAt(const BayerFrame<T>& f, int y) {
  const T* mid = f.Raw(y);
  return {y > 0 ? f.Raw(y - 1) : mid, mid, y + 1 < f.height ? f.Raw(y + 1) : mid, f.Row(y), uint32_t(f.Max())};
}

// A pixel's colours and those of its three groups of neighbours (vertical,
// diagonal, horizontal), with how many neighbours each colour has.
struct NeighbourSites {
  uint32_t own, vertical, diagonal, horizontal;
  uint32_t count[3];
};

// A pixel's three samples from its groups' sums: its own sample for its own
// colour, each other colour the mean of its neighbours of that colour. Each
// colour's sum is taken as products with 0 or 1, in registers: adding into
// arrays indexed by the colours makes loads wait on stores whose places are
// known late.
template <typename T>
inline void StoreMeans(const NeighbourSites& s, uint32_t vertical, uint32_t diagonal, uint32_t horizontal,
                       uint32_t sample, uint32_t max, T* out) {
  for (uint32_t c = 0; c < 3; ++c) {
    const uint32_t sum = (s.vertical == c) * vertical + (s.diagonal == c) * diagonal + (s.horizontal == c) * horizontal;
    // Integer division truncates exactly as the floating one would here.
    const uint32_t mean = std::min(DivideSmall(sum, s.count[c]), max);
    out[c] = static_cast<T>(c == s.own ? sample : mean);
  }
}

// The sites of pixel (x, y), `rows` of its neighbour rows and `columns` of
// its neighbour columns inside the frame. Only the parities count, so a
// row or column past the frame names the colours as well as one inside.
template <typename T>
NeighbourSites SitesAt(const BayerFrame<T>& f, int x, int y, uint32_t rows, uint32_t columns) {
  NeighbourSites s{f.Site(x, y), f.Site(x, y + 1), f.Site(x + 1, y + 1), f.Site(x + 1, y), {}};
  for (uint32_t c = 0; c < 3; ++c)
    s.count[c] = (s.vertical == c) * rows + (s.diagonal == c) * rows * columns + (s.horizontal == c) * columns;
  return s;
}

// `left` ... `down`: which neighbours are inside the frame. Callers with
// constant ones leave the pixel without a branch on them.
template <typename T>
inline void BorderPixelWith(const BayerFrame<T>& f, const BorderRow<T>& r, int x, int y, bool left, bool right, bool up,
                            bool down) {
  // Sites of one row and column parity share a colour, so the neighbours
  // inside the frame fall in three groups of one colour each: the vertical
  // ones, the diagonal ones and the horizontal ones.
  const auto sides = [&](const T* row) {
    return (left ? uint32_t(row[x - 1]) : 0u) + (right ? uint32_t(row[x + 1]) : 0u);
  };
  uint32_t vertical = 0, diagonal = 0;
  if (up) vertical += r.above[x], diagonal += sides(r.above);
  if (down) vertical += r.below[x], diagonal += sides(r.below);
  const uint32_t rows = uint32_t(up) + uint32_t(down), columns = uint32_t(left) + uint32_t(right);
  const uint32_t horizontal = sides(r.mid);
  StoreMeans(SitesAt(f, x, y, rows, columns), vertical, diagonal, horizontal, r.mid[x], r.max,
             r.out + size_t(x) * f.channels);
}

template <typename T>
void BorderPixel(const BayerFrame<T>& f, const BorderRow<T>& r, int x, int y) {
  BorderPixelWith(f, r, x, y, x > 0, x + 1 < f.width, y > 0, y + 1 < f.height);
}

// One pixel of BorderSpan, its sites `s` (`up` and `down` weigh its
// neighbour rows, 0 where one is missing).
template <typename T>
inline void SpanPixel(const NeighbourSites& s, const T* above, const T* mid, const T* below, uint32_t up, uint32_t down,
                      uint32_t max, int x, T* out) {
  const uint32_t vertical = up * above[x] + down * below[x];
  const uint32_t diagonal =
      up * (uint32_t(above[x - 1]) + above[x + 1]) + down * (uint32_t(below[x - 1]) + below[x + 1]);
  StoreMeans(s, vertical, diagonal, uint32_t(mid[x - 1]) + mid[x + 1], mid[x], max, out);
}

// BorderPixel for the pixels [x0, x1) of row y, 1 <= x0 and x1 < width: the
// tests of which neighbours are inside and the colours of the groups are
// made once for the row, not for every pixel, so the two full rows at the
// top and bottom cost little more than the interior's.
template <typename T>
void BorderSpan(const BayerFrame<T>& f, const BorderRow<T>& r, int y, int x0, int x1) {
  const uint32_t up = y > 0, down = y + 1 < f.height;
  // A missing row counts nothing (its weight is 0).
  const T *above = r.above, *mid = r.mid, *below = r.below;
  // The sites of the row's pixels of one column parity and the other.
  const NeighbourSites even = SitesAt(f, x0, y, up + down, 2), odd = SitesAt(f, x0 + 1, y, up + down, 2);
  const uint32_t max = r.max;
  T* out = r.out;
  const size_t channels = f.channels;
  int x = x0;
  for (; x + 1 < x1; x += 2) {
    SpanPixel(even, above, mid, below, up, down, max, x, out + size_t(x) * channels);
    SpanPixel(odd, above, mid, below, up, down, max, x + 1, out + size_t(x + 1) * channels);
  }
  if (x < x1) SpanPixel(even, above, mid, below, up, down, max, x, out + size_t(x) * channels);
}

}  // namespace

uint8_t BayerPatternAt(uint8_t pattern, int x, int y) {
  // Codes are laid out so that an odd column flips bit 0 and an odd row bit 1.
  return static_cast<uint8_t>(pattern ^ ((x & 1) ? 1 : 0) ^ ((y & 1) ? 2 : 0));
}

template <typename T>
void DemosaicBorderRows(const BayerFrame<T>& f, int first, int count) {
  if (f.width < 4 || f.height < 4) return;
  for (int y = std::max(first, 0); y < std::min(first + count, f.height); ++y) {
    const bool full = y < 2 || y >= f.height - 2;
    const BorderRow<T> r = BorderRowAt(f, y);
    if (full) {
      BorderPixel(f, r, 0, y);
      BorderSpan(f, r, y, 1, f.width - 1);
      BorderPixel(f, r, f.width - 1, y);
      continue;
    }
    // Rows inside have both their neighbour rows.
    BorderPixelWith(f, r, 0, y, false, true, true, true);
    BorderPixelWith(f, r, 1, y, true, true, true, true);
    BorderPixelWith(f, r, f.width - 2, y, true, true, true, true);
    BorderPixelWith(f, r, f.width - 1, y, true, false, true, true);
  }
}

void RunRows(const RowBands& bands, int first, int count, const RowBody& body) {
  if (count <= 0) return;
  if (!bands) {
    body(first, count);
    return;
  }
  bands(count, [&](int f, int n) {
    if (n > 0) body(first + f, n);
  });
}

template <typename T>
void DemosaicBorder(const BayerFrame<T>& f) {
  DemosaicBorderRows(f, 0, f.height);
}

template void DemosaicBorder<uint8_t>(const BayerFrame<uint8_t>&);
template void DemosaicBorder<uint16_t>(const BayerFrame<uint16_t>&);
template void DemosaicBorderRows<uint8_t>(const BayerFrame<uint8_t>&, int, int);
template void DemosaicBorderRows<uint16_t>(const BayerFrame<uint16_t>&, int, int);

}  // namespace vantrel::pl
