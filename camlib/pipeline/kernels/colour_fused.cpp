#include "pipeline/kernels/colour_fused.h"

#include <immintrin.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "pipeline/core/stages.h"
#include "pipeline/kernels/vec.h"

namespace vantrel::pl {
namespace {

// Coefficient k is products[k][1] when each of the first `entries` entries
// is v times it; false when any is not (a saturated entry) or a row's sum
// over samples below `entries` can leave 32 bits.
template <typename T>
bool LinearProducts(const ColorOutput<T>& c, uint32_t entries, int32_t coef[9]) {
  for (int k = 0; k < 9; ++k) {
    const int32_t* t = c.products + size_t(k) * c.tableSize;
    coef[k] = t[1];
    for (uint32_t v = 0; v < entries; ++v)
      if (t[v] != int64_t{v} * coef[k]) return false;
  }
  for (int k = 0; k < 3; ++k) {
    const int64_t span =
        int64_t{entries - 1} * (std::llabs(coef[3 * k]) + std::llabs(coef[3 * k + 1]) + std::llabs(coef[3 * k + 2]));
    if (span > INT32_MAX) return false;
  }
  return true;
}

// True when each product table holds 0 from entry `from` to its end, where
// all from `zeroFrom` on is known to be 0.
template <typename T>
bool ZeroProductsFrom(const ColorOutput<T>& c, size_t from, size_t zeroFrom) {
  const size_t end = std::min<size_t>(c.tableSize, zeroFrom);
  for (int k = 0; k < 9; ++k) {
    const int32_t* t = c.products + size_t(k) * c.tableSize;
    int32_t any = 0;
    for (size_t v = from; v < end; ++v) any |= t[v];
    if (any != 0) return false;
  }
  return true;
}

// The vignetting gains the vector passes read, each less one in single
// precision (see vignet_single_avx2.h).
void SetGains(FusedColour& f, const double* gain, size_t count) {
  f.gain = gain;
  f.gainM1.resize(gain ? count : 0);
  for (size_t i = 0; i < f.gainM1.size(); ++i) f.gainM1[i] = float(gain[i] - 1.0);
}

// The tables alone (t[k] for sample k of a pixel) over a row of `width`
// three-sample pixels into 8-bit samples: four pixels woven into one 8-byte
// and one 4-byte store (the processor is little-endian), which beats a
// store a sample and the vector body's lane extracts where nothing else is
// computed.
void TablesTo8(const uint16_t* s, uint8_t* q, size_t width, const uint8_t* const t[3]) {
  // Written out: the samples' tables are then known without unrolling.
  const uint8_t *t0 = t[0], *t1 = t[1], *t2 = t[2];
  uint8_t* const end = q + width * 3;
  for (; q + 12 <= end; q += 12, s += 12) {
    const uint64_t low = uint64_t(t0[s[0]]) | uint64_t(t1[s[1]]) << 8 | uint64_t(t2[s[2]]) << 16 |
                         uint64_t(t0[s[3]]) << 24 | uint64_t(t1[s[4]]) << 32 | uint64_t(t2[s[5]]) << 40 |
                         uint64_t(t0[s[6]]) << 48 | uint64_t(t1[s[7]]) << 56;
    const uint32_t high =
        uint32_t(t2[s[8]]) | uint32_t(t0[s[9]]) << 8 | uint32_t(t1[s[10]]) << 16 | uint32_t(t2[s[11]]) << 24;
    std::memcpy(q, &low, sizeof low);
    std::memcpy(q + 8, &high, sizeof high);
  }
  for (; q < end; q += 3, s += 3) q[0] = t0[s[0]], q[1] = t1[s[1]], q[2] = t2[s[2]];
}

}  // namespace

FusedColour PlanFusedColour(SimdLevel level, const ColorOutput<uint8_t>& c, const uint8_t* const post[3],
                            const double* gain, size_t count) {
  FusedColour f;
  PlanFusedColourInto(f, level, c, post, gain, count);
  return f;
}

void PlanFusedColourInto(FusedColour& f, SimdLevel level, const ColorOutput<uint8_t>& c, const uint8_t* const post[3],
                         const double* gain, size_t count) {
  f.usable = f.matrix = f.bgr = f.bytePermute = f.fma = false;
  f.spp = 3;
  std::fill(std::begin(f.coef), std::end(f.coef), 0);
  f.gain = nullptr;
  if (level < SimdLevel::kAvx2 || c.spp < 3 || c.tableSize < 256) return;
  f.matrix = ColorOutputUsesMatrix(c);
  if (f.matrix && !LinearProducts(c, 256, f.coef)) return;
  f.bgr = c.bgr;
  f.spp = c.spp;
  f.bytePermute = vec::HasBytePermute();
  f.fma = vec::HasFma();
  f.post.assign(3 * 256 + 4, 0);
  for (int k = 0; k < 3; ++k) std::copy(post[k], post[k] + 256, f.post.begin() + k * 256);
  f.pieces.resize(3 * 512);
  for (size_t k = 0; k < 3; ++k) vec::Lut256Pieces(post[k], f.pieces.data() + k * 512);
  SetGains(f, gain, count);
  uint8_t rgb[3];
  for (int c = 0; c < 3; ++c) {
    int32_t v = 255;
    if (f.matrix)
      v = std::clamp((f.coef[3 * c] * 255 + f.coef[3 * c + 1] * 255 + f.coef[3 * c + 2] * 255) >> 14, 0, 255);
    rgb[c] = f.post[size_t(c) * 256 + size_t(v)];
  }
  f.saturated.resize(192);
  for (size_t i = 0; i < f.saturated.size(); ++i) f.saturated[i] = rgb[f.bgr ? 2 - i % 3 : i % 3];
  f.usable = true;
}

void ApplyFusedColour(const FusedColour& f, const ColorOutput<uint8_t>& c, const uint8_t* const post[3],
                      const int32_t* distance, const uint16_t* distance16) {
  const size_t pitch = PaddedPitch8(size_t(c.width) * c.spp);
  for (int y = 0; y < c.rows; ++y) {
    uint8_t* row = c.first + size_t(y) * pitch;
    const int32_t* d = distance ? distance + size_t(y) * c.width : nullptr;
    const uint16_t* d16 = distance && distance16 ? distance16 + size_t(y) * c.width : nullptr;
    const size_t done = vec::FusedColourAvx2(row, size_t(c.width), d, d16, f);
    if (done >= size_t(c.width)) continue;
    ColorOutput<uint8_t> tail = c;
    tail.first = row + done * c.spp;
    tail.width = c.width - int(done);
    tail.rows = 1;
    if (d) ApplyVignet(tail.first, tail.width, 1, d + done, f.gain, 8, c.spp, c.bgr);
    ApplyColorOutputThrough(tail, post);
  }
}

bool FusesDemosaicRows(SimdLevel level, const BayerFrame<uint8_t>& frame, const FusedColour& f) {
  return f.usable && f.bytePermute && f.spp == 3 && frame.channels == 3 && level == SimdLevel::kAvx2;
}

void DemosaicFusedColourRows(SimdLevel level, const BayerFrame<uint8_t>& frame, int first, const FusedColour& f,
                             const ColorOutput<uint8_t>& c, const uint8_t* const post[3], const int32_t* distance,
                             const uint16_t* distance16, uint8_t* planes, bool stream) {
  const size_t pitch = PaddedPitch8(size_t(c.width) * c.spp), width = size_t(c.width);
  const bool fuse = FusesDemosaicRows(level, frame, f) && planes && width >= 64;
  uint8_t* const plane[3] = {planes, planes + width, planes + 2 * width};
  uint8_t* const from2[3] = {plane[0] + 2, plane[1] + 2, plane[2] + 2};
  const uint8_t* const read[3] = {plane[0], plane[1], plane[2]};
  if (!distance) distance16 = nullptr;
  bool streamed = false;
  for (int r = 0; r < c.rows; ++r) {
    const int out = first + r, y = frame.topDown ? out : frame.height - 1 - out;
    uint8_t* row = c.first + size_t(r) * pitch;
    const int32_t* d = distance ? distance + size_t(r) * width : nullptr;
    const uint16_t* d16 = distance16 ? distance16 + size_t(r) * width : nullptr;
    const size_t n = fuse ? DemosaicBilinearRowPlanes(level, frame, y, from2) : 0;
    DemosaicBilinearRowAfter(level, frame, y, 2 + int(n));
    if (fuse) {
      // The pixels the demosaic wrote into the frame join the channel rows.
      for (size_t x = 0; x < width; x = x == 1 ? 2 + n : x + 1)
        for (int k = 0; k < 3; ++k) plane[k][x] = row[x * 3 + size_t(k)];
      const size_t done = d16 ? vec::FusedPlanesVbmi(read, row, width, d16, f, stream)
                              : vec::FusedPlanesVbmi(read, row, width, d, f, stream);
      streamed = streamed || (stream && done);
      if (done == width) continue;
    }
    ColorOutput<uint8_t> one = c;
    one.first = row;
    one.rows = 1;
    ApplyFusedColour(f, one, post, d, d16);
  }
  if (streamed) _mm_sfence();  // the streamed rows are seen before the band counts as done
}

FusedColour PlanFusedColour16(SimdLevel level, const ColorOutput<uint16_t>& c, const double* gain, size_t count,
                              size_t zeroFrom) {
  FusedColour f;
  PlanFusedColour16Into(f, level, c, gain, count, zeroFrom);
  return f;
}

void PlanFusedColour16Into(FusedColour& f, SimdLevel level, const ColorOutput<uint16_t>& c, const double* gain,
                           size_t count, size_t zeroFrom) {
  f.usable = f.matrix = f.bgr = f.bytePermute = f.fma = f.vignetInside = f.straysZero = false;
  f.spp = 3;
  std::fill(std::begin(f.coef), std::end(f.coef), 0);
  f.gain = nullptr;
  const uint32_t max = SampleMax<uint16_t>(c.depth);
  if (level < SimdLevel::kAvx2 || c.spp < 3 || c.tableSize <= max) return;
  if (ColorOutputUsesMatrix(c)) {
    // The tables are filled up to the sample maximum; a stray sample above
    // it takes the products left beyond, which the vector body knows only
    // when they are all 0 (else the sample sends its group down the plain
    // rule).
    if (!LinearProducts(c, max + 1, f.coef)) return;
    f.matrix = true;
    f.straysZero = ZeroProductsFrom(c, size_t{max} + 1, zeroFrom);
  } else if (c.cameraIsp && c.tableSize > 0xFFFF) {
    // A camera whose board does the colour work leaves the host its tables
    // alone, which cover every 16-bit value, stray samples included. The
    // vector body takes them through the identity matrix, out of which its
    // vignetted samples (0 .. max) come as they went in; a stray sample
    // above the maximum sends its group to the plain rule (without
    // vignetting the tables are looked up straight instead).
    f.coef[0] = f.coef[4] = f.coef[8] = 1 << 14;
  } else {
    return;
  }
  f.bgr = c.bgr;
  f.spp = c.spp;
  f.vignetInside = !vec::HasBytePermute();
  f.fma = vec::HasFma();
  SetGains(f, gain, count);
  f.usable = true;
}

void ApplyColourThrough(const FusedColour& f, const ColorOutput<uint16_t>& c, const uint16_t* const post[3],
                        const int32_t* distance, const double* gain, const uint16_t* distance16) {
  if (!gain) distance = nullptr;
  if (!distance) distance16 = nullptr;
  // In place, the tables alone take the plain rule: the vector body's lane
  // extracts would only slow it.
  if (!f.usable || (!f.matrix && !distance)) {
    if (distance) ApplyVignet(c.first, c.width, c.rows, distance, gain, c.depth, c.spp, c.bgr);
    return ApplyColorOutputThrough(c, post);
  }
  const size_t pitch = PaddedPitch16(size_t(c.width) * c.spp), width = size_t(c.width);
  const uint32_t max = SampleMax<uint16_t>(c.depth);
  ColorOutput<uint16_t> plain = c;
  plain.rows = 1;
  for (int y = 0; y < c.rows; ++y) {
    uint16_t* row = c.first + size_t(y) * pitch;
    const int32_t* d = distance ? distance + size_t(y) * width : nullptr;
    const uint16_t* d16 = distance16 ? distance16 + size_t(y) * width : nullptr;
    // The vector body stops before a group it cannot take or the row's last
    // few pixels; the plain rule does that group and the body goes on.
    for (size_t x = 0; x < width;) {
      x += vec::FusedColour16Avx2(row + x * c.spp, width - x, f, post, max, d ? d + x : nullptr, gain,
                                  d16 ? d16 + x : nullptr);
      if (x >= width) break;
      plain.first = row + x * c.spp;
      plain.width = int(std::min<size_t>(8, width - x));
      if (d) ApplyVignet(plain.first, plain.width, 1, d + x, gain, c.depth, c.spp, c.bgr);
      ApplyColorOutputThrough(plain, post);
      x += size_t(plain.width);
    }
  }
}

void ApplyColourThroughTo8(const FusedColour& f, const ColorOutput<uint16_t>& c, const uint16_t* const post[3],
                           const uint8_t* const post8[3], uint8_t* out, unsigned shift, bool negate,
                           const int32_t* distance, const double* gain, const uint16_t* distance16) {
  if (!gain) distance = nullptr;
  if (!distance) distance16 = nullptr;
  const size_t pitch = PaddedPitch16(size_t(c.width) * 3), outPitch = PaddedPitch8(size_t(c.width) * 3);
  const size_t width = size_t(c.width);
  const uint32_t max = SampleMax<uint16_t>(c.depth);
  const bool vector = f.usable && f.spp == 3 && c.spp == 3;
  const uint8_t* const inOrder[3] = {post8[c.bgr ? 2 : 0], post8[1], post8[c.bgr ? 0 : 2]};
  ColorOutput<uint16_t> plain = c;
  plain.rows = 1;
  for (int y = 0; y < c.rows; ++y) {
    uint16_t* row = c.first + size_t(y) * pitch;
    uint8_t* to = out + size_t(y) * outPitch;
    const int32_t* d = distance ? distance + size_t(y) * width : nullptr;
    const uint16_t* d16 = distance16 ? distance16 + size_t(y) * width : nullptr;
    if (vector && !f.matrix && !d) {
      TablesTo8(row, to, width, inOrder);
      continue;
    }
    for (size_t x = 0; x < width;) {
      if (vector)
        x += vec::FusedColour16To8Avx2(row + x * 3, to + x * 3, width - x, f, post8, max, d ? d + x : nullptr, gain,
                                       d16 ? d16 + x : nullptr);
      if (x >= width) break;
      // The group the body stopped at (or, without it, the rest of the
      // row) through the stages in turn.
      plain.first = row + x * 3;
      plain.width = int(vector ? std::min<size_t>(8, width - x) : width - x);
      if (d) ApplyVignet(plain.first, plain.width, 1, d + x, gain, c.depth, 3, c.bgr);
      ApplyColorOutputThrough(plain, post);
      for (size_t i = 0; i < size_t(plain.width) * 3; ++i) {
        const uint8_t v = uint8_t(plain.first[i] >> shift);
        to[x * 3 + i] = negate ? uint8_t(255 - v) : v;
      }
      x += size_t(plain.width);
    }
  }
}

}  // namespace vantrel::pl
