/*
 * Shrinks a frame inside its own buffer by turning blocks of input samples into single output
 * samples. SoftwareBin is the whole step: it expands packed samples, picks the sample width from
 * the pixel format, runs a kernel and then updates the caller's size. The kernels come from tables
 * indexed by factor and mode; each is one of two block loops, raw or RGB, with its own function
 * applied to the block's sum.
 */
#include "pipeline/binning/binning.h"

#include <algorithm>
#include <array>

#include "pipeline/binning/packed.h"
#include "pipeline/core/pixel_format.h"

namespace vantrel::pl {
namespace {

// First input row (plain) or first row of the output row's colour phase
// (Bayer: rows 2km.. feed output rows 2m and 2m + 1); the same for columns.
template <unsigned K>
inline size_t BlockStart(uint32_t i, bool bayer) {
  // For K = 2 the Bayer starts are 0, 1, 4, 5 and the plain ones 0, 2, 4, 6.
  return bayer ? size_t{2 * K} * (i / 2) + (i & 1) : size_t{K} * i;
}

// Sums each k x k block and stores combine(sum) in raster order. Each output
// sample is stored after its block is read and never lands on a sample a
// later block still reads, so the kernel works in place.
template <typename T, unsigned K, typename Combine>
void BinRawBlocks(T* s, uint32_t width, uint32_t height, bool bayer, Combine combine) {
  // Both sizes are even, so Bayer phases come in pairs and the last column read is K * ow - 1,
  // inside the row. Input left over at the right and bottom is dropped.
  const uint32_t ow = BinnedSize(width, K), oh = BinnedSize(height, K);
  if (ow == 0 || oh == 0) return;
  const size_t rowStep = bayer ? 2 * size_t{width} : width, colStep = bayer ? 2 : 1;
  // Distances from a block's first sample, the same for every block. For K = 2 and width 100 they
  // are 0, 1, 100, 101 plain and 0, 2, 200, 202 Bayer, where the step of 2 stays on one colour.
  std::array<size_t, K * K> off;
  for (unsigned i = 0; i < K; ++i)
    for (unsigned j = 0; j < K; ++j) off[i * K + j] = i * rowStep + j * colStep;
  T* out = s;
  for (uint32_t y = 0; y < oh; ++y) {
    const T* row = s + BlockStart<K>(y, bayer) * width;
    for (uint32_t x = 0; x < ow; ++x) {
      const T* first = row + BlockStart<K>(x, bayer);
      // 32 bits suffice: 64 samples of 65535 add up to 4194240.
      uint32_t sum = 0;
#pragma GCC unroll 64
      for (unsigned t = 0; t < K * K; ++t) sum += first[off[t]];
      *out++ = static_cast<T>(combine(sum));
    }
  }
}

template <unsigned K, typename Combine>
void BinRgbBlocks(uint8_t* p, uint32_t width, uint32_t height, Combine combine) {
  const uint32_t ow = BinnedSize(width, K), oh = BinnedSize(height, K);
  if (ow == 0 || oh == 0) return;
  // Offsets count bytes, three to a pixel with no row padding: K = 2 and width 100 give 0, 3, 300,
  // 303.
  std::array<size_t, K * K> off;
  for (unsigned i = 0; i < K; ++i)
    for (unsigned j = 0; j < K; ++j) off[i * K + j] = i * 3 * size_t{width} + 3 * j;
  uint8_t* out = p;
  for (uint32_t y = 0; y < oh; ++y) {
    const uint8_t* row = p + size_t{K} * y * 3 * width;
    for (uint32_t x = 0; x < ow; ++x) {
      const uint8_t* first = row + size_t{3 * K} * x;
      uint32_t s0 = 0, s1 = 0, s2 = 0;
#pragma GCC unroll 64
      for (unsigned t = 0; t < K * K; ++t) {
        s0 += first[off[t]];
        s1 += first[off[t] + 1];
        s2 += first[off[t] + 2];
      }
      *out++ = static_cast<uint8_t>(combine(s0));
      *out++ = static_cast<uint8_t>(combine(s1));
      *out++ = static_cast<uint8_t>(combine(s2));
    }
  }
}

template <typename T>
uint32_t ClampMax(uint8_t bits) {
  // The min keeps the shift count from going negative. 10 bits in a 16-bit sample give 0xFFFF >> 6
  // = 1023.
  return sizeof(T) == 1 ? (255u >> (8 - std::min<uint8_t>(bits, 8))) : (0xFFFFu >> (16 - std::min<uint8_t>(bits, 16)));
}

}  // namespace

template <typename T, unsigned K>
void BinRawSum(T* s, uint32_t width, uint32_t height, uint8_t bits, uint8_t bayer) {
  const uint32_t max = ClampMax<T>(bits);
  BinRawBlocks<T, K>(s, width, height, bayer != 0, [max](uint32_t sum) { return std::min(sum, max); });
}

template <typename T, unsigned K>
void BinRawAdd(T* s, uint32_t width, uint32_t height, uint8_t, uint8_t bayer) {
  // The cast in BinRawBlocks does the wrapping: four 8-bit samples of 100 make 400, stored as 144.
  BinRawBlocks<T, K>(s, width, height, bayer != 0, [](uint32_t sum) { return sum; });
}

template <typename T, unsigned K>
void BinRawAverage(T* s, uint32_t width, uint32_t height, uint8_t, uint8_t bayer) {
  BinRawBlocks<T, K>(s, width, height, bayer != 0, [](uint32_t sum) { return sum / (K * K); });
}

template <unsigned K>
void BinRgbSum(uint8_t* p, uint32_t width, uint32_t height) {
  // Channels clamp independently: sums of 300, 200 and 100 are stored as 255, 200 and 100.
  BinRgbBlocks<K>(p, width, height, [](uint32_t sum) { return std::min(sum, 255u); });
}

template <unsigned K>
void BinRgbAdd(uint8_t* p, uint32_t width, uint32_t height) {
  BinRgbBlocks<K>(p, width, height, [](uint32_t sum) { return sum; });
}

template <unsigned K>
void BinRgbAverage(uint8_t* p, uint32_t width, uint32_t height) {
  BinRgbBlocks<K>(p, width, height, [](uint32_t sum) { return sum / (K * K); });
}

namespace {

template <typename T>
using RawKernel = void (*)(T*, uint32_t, uint32_t, uint8_t, uint8_t);
using RgbKernel = void (*)(uint8_t*, uint32_t, uint32_t);

// One row per factor 2..8: clamped sum, plain sum, average.
template <typename T, unsigned K>
constexpr std::array<RawKernel<T>, 3> RawRow() {
  // The order of the three entries must match the columns ModeColumn returns.
  return {&BinRawSum<T, K>, &BinRawAdd<T, K>, &BinRawAverage<T, K>};
}
template <typename T>
constexpr std::array<std::array<RawKernel<T>, 3>, 7> kRawKernels = {
    RawRow<T, 2>(), RawRow<T, 3>(), RawRow<T, 4>(), RawRow<T, 5>(), RawRow<T, 6>(), RawRow<T, 7>(), RawRow<T, 8>()};

template <unsigned K>
constexpr std::array<RgbKernel, 3> RgbRow() {
  return {&BinRgbSum<K>, &BinRgbAdd<K>, &BinRgbAverage<K>};
}
constexpr std::array<std::array<RgbKernel, 3>, 7> kRgbKernels = {RgbRow<2>(), RgbRow<3>(), RgbRow<4>(), RgbRow<5>(),
                                                                 RgbRow<6>(), RgbRow<7>(), RgbRow<8>()};

// The whole byte is compared, so factor bits must be masked off beforehand: 0x42 would select the
// average, not the plain sum.
size_t ModeColumn(uint8_t mode) { return mode == kBinSum ? 0 : (mode == kBinAdd ? 1 : 2); }

template <typename T>
void BinRawAny(T* s, uint32_t width, uint32_t height, uint32_t factor, uint8_t mode, uint8_t bits, bool bayer) {
  // Guards the table index: factor - 2 would wrap around for 0 or 1.
  if (factor < 2 || factor > 8) return;
  kRawKernels<T>[factor - 2][ModeColumn(mode)](s, width, height, bits, bayer ? 1 : 0);
}

}  // namespace

void BinRaw8(uint8_t* s, uint32_t width, uint32_t height, uint32_t factor, uint8_t mode, uint8_t bits, bool bayer) {
  BinRawAny(s, width, height, factor, mode, bits, bayer);
}

void BinRaw16(uint16_t* s, uint32_t width, uint32_t height, uint32_t factor, uint8_t mode, uint8_t bits, bool bayer) {
  BinRawAny(s, width, height, factor, mode, bits, bayer);
}

void BinRgb888(uint8_t* p, uint32_t width, uint32_t height, uint32_t factor, uint8_t mode) {
  if (factor < 2 || factor > 8) return;
  kRgbKernels[factor - 2][ModeColumn(mode)](p, width, height);
}

bool BinsFormat(uint8_t pixelFormat) { return pixelFormat == kRgb888 || BinningBits(pixelFormat) != 0; }

bool SoftwareBin(void* buffer, uint32_t& width, uint32_t& height, uint32_t factor, uint8_t mode, uint8_t pixelFormat,
                 bool bayer, bool packed) {
  if (factor < 2 || factor > 8) return false;
  if (pixelFormat == kRgb888) {
    BinRgb888(static_cast<uint8_t*>(buffer), width, height, factor, mode);
  } else {
    const uint8_t bits = BinningBits(pixelFormat);
    if (bits == 0) return false;
    // With a trailer length of 0 nothing is moved out of the way, so the expansion overwrites
    // whatever lies behind the packed samples, up to 2 x width x height bytes.
    if (packed && pixelFormat == kRaw10Pack) UnpackRaw10Pack(static_cast<uint8_t*>(buffer), 0, width, height);
    if (packed && pixelFormat == kRaw12Pack) UnpackRaw12Pack(static_cast<uint8_t*>(buffer), 0, width, height);
    if (bits <= 8)
      BinRaw8(static_cast<uint8_t*>(buffer), width, height, factor, mode, bits, bayer);
    else
      BinRaw16(static_cast<uint16_t*>(buffer), width, height, factor, mode, bits, bayer);
  }
  // The size changes only now because the kernels need the input size. A width of 1928 at factor 5
  // gives 385, lowered to 384; a side shorter than two blocks becomes 0, and the result is still
  // true.
  width = BinnedSize(width, factor);
  height = BinnedSize(height, factor);
  return true;
}

}  // namespace vantrel::pl
