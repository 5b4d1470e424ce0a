// The border fill shared by every own demosaic kernel, and the pattern of a
// sub-image.
#include <algorithm>

#include "pipeline/kernels/demosaic.h"

namespace vantrel::pl {
namespace {

template <typename T>
void BorderPixel(const BayerFrame<T>& f, int x, int y) {
  uint32_t sum[3] = {}, count[3] = {};
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int nx = x + dx, ny = y + dy;
      if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= f.width || ny >= f.height) continue;
      const uint8_t c = f.Site(nx, ny);
      sum[c] += f.Raw(ny)[nx];
      ++count[c];
    }
  }
  const uint8_t own = f.Site(x, y);
  T* out = f.Row(y) + size_t(x) * f.channels;
  const uint32_t max = uint32_t(f.Max());
  for (int c = 0; c < 3; ++c) {
    // Integer division truncates exactly as the floating one would here.
    const uint32_t v = c == own ? f.Raw(y)[x] : count[c] ? std::min(sum[c] / count[c], max) : 0;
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
