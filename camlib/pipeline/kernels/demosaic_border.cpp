// The border fill shared by every own demosaic kernel, and the pattern of a
// sub-image.
#include <algorithm>

#include "pipeline/kernels/demosaic.h"

namespace vantrel::pl {
namespace {

// sum / count for the counts a missing colour can have among a pixel's
// neighbours (1 to 4), each a division by a constant, which compiles to a
// multiply.
inline uint32_t DivideSmall(uint32_t sum, uint32_t count) {
  switch (count) {
    case 1:
      return sum;
    case 2:
      return sum / 2;
    case 3:
      return sum / 3;
    case 4:
      return sum / 4;
    default:
      return sum / count;
  }
}

template <typename T>
void BorderPixel(const BayerFrame<T>& f, int x, int y) {
  // Sites of one row and column parity share a colour, so the neighbours
  // inside the frame fall in three groups of one colour each: the vertical
  // ones, the diagonal ones and the horizontal ones.
  const bool left = x > 0, right = x + 1 < f.width, up = y > 0, down = y + 1 < f.height;
  const auto sides = [&](const T* row) {
    return (left ? uint32_t(row[x - 1]) : 0u) + (right ? uint32_t(row[x + 1]) : 0u);
  };
  uint32_t vertical = 0, diagonal = 0;
  if (up) vertical += f.Raw(y - 1)[x], diagonal += sides(f.Raw(y - 1));
  if (down) vertical += f.Raw(y + 1)[x], diagonal += sides(f.Raw(y + 1));
  const uint32_t rows = uint32_t(up) + uint32_t(down), columns = uint32_t(left) + uint32_t(right);
  uint32_t sum[3] = {}, count[3] = {};
  // Their colours: only the parities count, so a row or column past the
  // frame names them as well as one inside.
  const uint8_t cv = f.Site(x, y + 1), cd = f.Site(x + 1, y + 1), ch = f.Site(x + 1, y);
  sum[cv] += vertical, count[cv] += rows;
  sum[cd] += diagonal, count[cd] += rows * columns;
  sum[ch] += sides(f.Raw(y)), count[ch] += columns;
  const uint8_t own = f.Site(x, y);
  T* out = f.Row(y) + size_t(x) * f.channels;
  const uint32_t max = uint32_t(f.Max());
  for (int c = 0; c < 3; ++c) {
    // Integer division truncates exactly as the floating one would here.
    const uint32_t v = c == own ? f.Raw(y)[x] : count[c] ? std::min(DivideSmall(sum[c], count[c]), max) : 0;
    out[c] = static_cast<T>(v);
  }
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
    if (full) {
      for (int x = 0; x < f.width; ++x) BorderPixel(f, x, y);
      continue;
    }
    for (int x : {0, 1, f.width - 2, f.width - 1}) BorderPixel(f, x, y);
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
