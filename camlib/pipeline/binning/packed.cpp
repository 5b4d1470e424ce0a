#include "pipeline/binning/packed.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "pipeline/kernels/vec.h"

namespace vantrel::pl {
namespace {

size_t Up16(size_t n) { return (n + 15) & ~size_t{15}; }

void StoreSample(uint8_t* buffer, size_t index, uint16_t v) { std::memcpy(buffer + 2 * index, &v, 2); }

void MoveTrailer(uint8_t* buffer, size_t from, size_t to, uint32_t length) {
  // The two places may overlap when the trailer is long.
  if (length > 0) std::memmove(buffer + to, buffer + from, length);
}

bool AtLeast(SimdLevel level, SimdLevel need) { return static_cast<int>(level) >= static_cast<int>(need); }

}  // namespace

size_t Raw10PackTrailerOffset(uint32_t width, uint32_t height) { return Up16(size_t{5} * width * height / 4); }

size_t Raw12PackTrailerOffset(uint32_t width, uint32_t height) { return Up16(size_t{3} * width * height / 2); }

void UnpackRaw10Pack(uint8_t* buffer, uint32_t trailerLength, uint32_t width, uint32_t height) {
  const size_t samples = size_t{width} * height;
  MoveTrailer(buffer, Raw10PackTrailerOffset(width, height), 2 * samples, trailerLength);
  for (size_t g = samples / 4; g-- > 0;) {
    const uint8_t* b = buffer + 5 * g;
    const uint16_t s0 = static_cast<uint16_t>((b[3] & 0x03) << 8 | b[4]);
    const uint16_t s1 = static_cast<uint16_t>((b[2] & 0x0F) << 6 | b[3] >> 2);
    const uint16_t s2 = static_cast<uint16_t>((b[1] & 0x3F) << 4 | b[2] >> 4);
    const uint16_t s3 = static_cast<uint16_t>(b[0] << 2 | b[1] >> 6);
    StoreSample(buffer, 4 * g, s0);
    StoreSample(buffer, 4 * g + 1, s1);
    StoreSample(buffer, 4 * g + 2, s2);
    StoreSample(buffer, 4 * g + 3, s3);
  }
}

// Rows are expanded from the last to the first and each row from its last
// sample to its first: the output of a sample always lies at or behind its
// own packed bytes, so nothing unread is overwritten and no scratch copy is
// needed. With an odd width the row's last sample stands alone (the low half
// of a pair) and only `width` samples are written, never one past the row.
void UnpackRaw12Pack(uint8_t* buffer, uint32_t trailerLength, uint32_t width, uint32_t height) {
  MoveTrailer(buffer, Raw12PackTrailerOffset(width, height), size_t{2} * width * height, trailerLength);
  const size_t packedPitch = size_t{3} * width / 2, pairs = width / 2;
  for (size_t r = height; r-- > 0;) {
    const uint8_t* in = buffer + r * packedPitch;
    const size_t out = r * width;
    if (width & 1) {
      const uint8_t* b = in + 3 * pairs;
      StoreSample(buffer, out + width - 1, static_cast<uint16_t>((b[1] & 0x0F) << 8 | b[0]));
    }
    for (size_t p = pairs; p-- > 0;) {
      const uint8_t* b = in + 3 * p;
      const uint16_t s0 = static_cast<uint16_t>((b[1] & 0x0F) << 8 | b[0]);
      const uint16_t s1 = static_cast<uint16_t>(b[2] << 4 | b[1] >> 4);
      StoreSample(buffer, out + 2 * p, s0);
      StoreSample(buffer, out + 2 * p + 1, s1);
    }
  }
}

// Each sample's two bytes are read before its word is written, so the
// conversion runs forward in place. On a little-endian word the two bytes
// are {low: high bits, high: low bits << 4}: the sample is (w & 0xFF) << 4
// | w >> 12. SSE2 does eight words at a time; the scalar loop finishes.
void Unpack12Msb(uint8_t* buffer, uint32_t width, uint32_t height) {
  const size_t samples = size_t{width} * height;
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i low = _mm_set1_epi16(0x00FF);
  for (; i + 8 <= samples; i += 8) {
    __m128i* at = reinterpret_cast<__m128i*>(buffer + 2 * i);
    const __m128i w = _mm_loadu_si128(at);
    _mm_storeu_si128(at, _mm_or_si128(_mm_slli_epi16(_mm_and_si128(w, low), 4), _mm_srli_epi16(w, 12)));
  }
#endif
  for (; i < samples; ++i) {
    const uint8_t* b = buffer + 2 * i;
    StoreSample(buffer, i, static_cast<uint16_t>(b[0] << 4 | b[1] >> 4));
  }
}

template <typename T>
void SubtractOffsetAt(SimdLevel level, T* buffer, int width, int height, uint8_t offset) {
  size_t (*body)(T*, size_t, T) = nullptr;
  if constexpr (sizeof(T) == 1)
    body = AtLeast(level, SimdLevel::kAvx2)   ? vec::SubWrap8Avx2
           : AtLeast(level, SimdLevel::kSse2) ? vec::SubWrap8Sse2
                                              : nullptr;
  else
    body = AtLeast(level, SimdLevel::kAvx2)   ? vec::SubWrap16Avx2
           : AtLeast(level, SimdLevel::kSse2) ? vec::SubWrap16Sse2
                                              : nullptr;
  RunInPlace(buffer, width, height, 1, body, T(offset), [=](T v) { return v - offset; });
}
template void SubtractOffsetAt<uint8_t>(SimdLevel, uint8_t*, int, int, uint8_t);
template void SubtractOffsetAt<uint16_t>(SimdLevel, uint16_t*, int, int, uint8_t);

void SubtractOffset8Simd(uint8_t* buffer, int width, int height, uint8_t offset) {
  SubtractOffsetAt(SimdFor(true), buffer, width, height, offset);
}
void SubtractOffset16Simd(uint16_t* buffer, int width, int height, uint8_t offset) {
  SubtractOffsetAt(SimdFor(true), buffer, width, height, offset);
}

void ShiftSamplesAt(SimdLevel level, uint16_t* buffer, int width, int height, unsigned n) {
  if (n == 0) return;
  n &= 15;
  size_t (*body)(uint16_t*, size_t, unsigned) = AtLeast(level, SimdLevel::kAvx2)   ? vec::Shl16Avx2
                                                : AtLeast(level, SimdLevel::kSse2) ? vec::Shl16Sse2
                                                                                   : nullptr;
  RunInPlace(buffer, width, height, 1, body, n, [=](uint16_t v) { return unsigned{v} << n; });
}

void ShiftSamples16Simd(uint16_t* buffer, int width, int height, unsigned n) {
  ShiftSamplesAt(SimdFor(true), buffer, width, height, n);
}

void ShiftSamplesLeft16(uint16_t* buffer, int width, int height, unsigned n) {
  ShiftSamplesAt(LibrarySimd(), buffer, width, height, n);
}

}  // namespace vantrel::pl
