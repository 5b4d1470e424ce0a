#include "pipeline/kernels/colour_fused.h"

#include <algorithm>
#include <cstdlib>

#include "pipeline/core/stages.h"

namespace vantrel::pl {
namespace {

// Coefficient k is products[k][1] when every entry is v times it; false
// when any is not (a saturated entry) or a row's sum can leave 32 bits.
bool LinearProducts(const ColorOutput<uint8_t>& c, int32_t coef[9]) {
  for (int k = 0; k < 9; ++k) {
    const int32_t* t = c.products + size_t(k) * c.tableSize;
    coef[k] = t[1];
    for (uint32_t v = 0; v < 256; ++v)
      if (t[v] != int64_t{v} * coef[k]) return false;
  }
  for (int k = 0; k < 3; ++k) {
    const int64_t span = 255 * (std::llabs(coef[3 * k]) + std::llabs(coef[3 * k + 1]) + std::llabs(coef[3 * k + 2]));
    if (span > INT32_MAX) return false;
  }
  return true;
}

}  // namespace

FusedColour PlanFusedColour(SimdLevel level, const ColorOutput<uint8_t>& c, const uint8_t* const post[3],
                            const double* gain, size_t count) {
  FusedColour f;
  if (level < SimdLevel::kAvx2 || c.spp < 3 || c.tableSize < 256) return f;
  f.matrix = ColorOutputUsesMatrix(c);
  if (f.matrix && !LinearProducts(c, f.coef)) return f;
  f.bgr = c.bgr;
  f.spp = c.spp;
  f.post.assign(3 * 256 + 4, 0);
  for (int k = 0; k < 3; ++k) std::copy(post[k], post[k] + 256, f.post.begin() + k * 256);
  f.gain = gain;
  if (gain) f.gainF.assign(gain, gain + count);
  f.usable = true;
  return f;
}

void ApplyFusedColour(const FusedColour& f, const ColorOutput<uint8_t>& c, const uint8_t* const post[3],
                      const int32_t* distance) {
  const size_t pitch = PaddedPitch8(size_t(c.width) * c.spp);
  for (int y = 0; y < c.rows; ++y) {
    uint8_t* row = c.first + size_t(y) * pitch;
    const int32_t* d = distance ? distance + size_t(y) * c.width : nullptr;
    const size_t done = vec::FusedColourAvx2(row, size_t(c.width), d, f);
    if (done >= size_t(c.width)) continue;
    ColorOutput<uint8_t> tail = c;
    tail.first = row + done * c.spp;
    tail.width = c.width - int(done);
    tail.rows = 1;
    if (d) ApplyVignet(tail.first, tail.width, 1, d + done, f.gain, 8, c.spp, c.bgr);
    ApplyColorOutputThrough(tail, post);
  }
}

}  // namespace vantrel::pl
