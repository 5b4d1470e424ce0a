/*
 * Runs sample-by-sample arithmetic over image frames in place or from one buffer to another, with
 * vector bodies for the bulk and scalar code for the rest. A SimdLevel picks the body, the body
 * returns how many samples it finished, and the scalar loop goes on from that index, so both must
 * compute the same result. Some operations treat the frame as one packed run, others go row by row
 * with a padded pitch, and mixing the two layouts would shift the rows. The operations that return
 * bool refuse before their first write, which lets a caller fall back on an untouched frame.
 * Nothing is kept between calls.
 */
#include "pipeline/kernels/sample_ops.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "pipeline/kernels/vec.h"

namespace vantrel::pl {
namespace {

// Compares the enumerators by number, so SimdLevel has to list its levels in ascending order of
// ability.
bool AtLeast(SimdLevel level, SimdLevel need) { return static_cast<int>(level) >= static_cast<int>(need); }

// Samples in a packed frame, or 0 if either side is zero or negative, which turns the loops that
// use it into no-ops.
size_t Count(int width, int height) {
  // Both factors are widened before the product: 70000 x 70000 would overflow an int.
  return width > 0 && height > 0 ? static_cast<size_t>(width) * static_cast<size_t>(height) : 0;
}

// Samples in one row without its padding. A width of zero or less gives 0 instead of a huge
// unsigned number.
template <typename T>
size_t RowSamples(int width, uint8_t channels) {
  return width > 0 ? static_cast<size_t>(width) * channels : 0;
}

// The vector body of an in-place op for the level, or none.
template <typename T>
using InPlaceBody = size_t (*)(T*, size_t, T);

// The widest level is tested first, because a processor that passes the AVX2 test passes the SSE2
// test as well.
template <typename T>
InPlaceBody<T> NegativeBody(SimdLevel level) {
  if constexpr (sizeof(T) == 1) {
    if (AtLeast(level, SimdLevel::kAvx2)) return vec::RevSub8Avx2;
    if (AtLeast(level, SimdLevel::kSse2)) return vec::RevSub8Sse2;
  } else {
    if (AtLeast(level, SimdLevel::kAvx2)) return vec::RevSub16Avx2;
    if (AtLeast(level, SimdLevel::kSse2)) return vec::RevSub16Sse2;
  }
  // Null means that no vector body fits the level and scalar code has to do all the samples.
  return nullptr;
}

// Same contract as NegativeBody, with a saturating subtraction: a sample below the black value
// ends at 0 and does not wrap.
template <typename T>
InPlaceBody<T> BlackBody(SimdLevel level) {
  if constexpr (sizeof(T) == 1) {
    if (AtLeast(level, SimdLevel::kAvx2)) return vec::SubSat8Avx2;
    if (AtLeast(level, SimdLevel::kSse2)) return vec::SubSat8Sse2;
  } else {
    if (AtLeast(level, SimdLevel::kAvx2)) return vec::SubSat16Avx2;
    if (AtLeast(level, SimdLevel::kSse41)) return vec::SubSat16Sse2;
  }
  return nullptr;
}

}  // namespace

// Pixels of four samples (rows without padding): the negative of samples
// 0..2, the fourth carried along as every other stage carries it.
template <typename T>
void NegativeOfPixels(SimdLevel level, T* image, size_t pixels, T max) {
  // From here on the count is in samples, not pixels, and i has the same unit.
  const size_t n = pixels * 4;
  size_t i = 0;
  if constexpr (sizeof(T) == 1) {
    // Read as a little-endian word, the pixel has its fourth sample in the top byte, where the
    // mask is 0 and the XOR changes nothing. In the others 100 (0x64) becomes 155 (0x9B).
    constexpr uint32_t kFirstThree = 0x00FFFFFFu;  // 255 - v flips every bit of v
    if (AtLeast(level, SimdLevel::kAvx2))
      i = vec::XorPixel8Avx2(image, n, kFirstThree);
    else if (AtLeast(level, SimdLevel::kSse2))
      i = vec::XorPixel8Sse2(image, n, kFirstThree);
  } else {
    // At 16 bits the maximum depends on the sample depth, so it is passed to a real subtraction:
    // with max 4095, 100 becomes 3995.
    if (AtLeast(level, SimdLevel::kAvx2))
      i = vec::RevSubPixel16Avx2(image, n, max);
    else if (AtLeast(level, SimdLevel::kSse41))
      i = vec::RevSubPixel16Sse41(image, n, max);
  }
  // The run starts on a pixel and has no padding, so i % 4 is the sample's place in its pixel
  // wherever the vector body stopped.
  for (; i < n; ++i)
    if (i % 4 != 3) image[i] = static_cast<T>(max - image[i]);
}

// Four-channel images go as one packed run, so that the fourth sample can be left out; other
// channel counts go through RunInPlace, where the body and the lambda must agree.
template <typename T>
void ApplyNegativeAt(SimdLevel level, T* buffer, int width, int height, uint8_t channels, uint8_t bits) {
  // For 8-bit samples `bits` is ignored and the depth is taken as 8.
  const T max = static_cast<T>(SampleMax<T>(sizeof(T) == 1 ? 8 : bits));
  if (channels == 4) return NegativeOfPixels(level, buffer, Count(width, height), max);
  RunInPlace(buffer, width, height, channels, NegativeBody<T>(level), max, [=](T v) { return max - v; });
}
// The template body is visible only in this source file, so callers elsewhere link against these
// two instantiations; another sample type would need its own line.
template void ApplyNegativeAt<uint8_t>(SimdLevel, uint8_t*, int, int, uint8_t, uint8_t);
template void ApplyNegativeAt<uint16_t>(SimdLevel, uint16_t*, int, int, uint8_t, uint8_t);

void ApplyNegative8(uint8_t* buffer, int width, int height, uint8_t channels, bool simd) {
  ApplyNegativeAt(SimdFor(simd), buffer, width, height, channels, 8);
}
void ApplyNegative16(uint16_t* buffer, int width, int height, uint8_t channels, uint8_t bits, bool simd) {
  ApplyNegativeAt(SimdFor(simd), buffer, width, height, channels, bits);
}
void ApplyNegative8Simd(uint8_t* buffer, int width, int height, uint8_t channels) {
  ApplyNegative8(buffer, width, height, channels, true);
}
void ApplyNegative16Simd(uint16_t* buffer, int width, int height, uint8_t channels, uint8_t bits) {
  ApplyNegative16(buffer, width, height, channels, bits, true);
}

// Without a body the scalar loop starts at 0 and does everything. With black 16, a sample of 20
// becomes 4 and one of 10 becomes 0.
template <typename T>
void SubtractBlackAt(SimdLevel level, size_t count, T* buffer, T black) {
  const InPlaceBody<T> body = BlackBody<T>(level);
  size_t i = body ? body(buffer, count, black) : 0;
  for (; i < count; ++i) buffer[i] = buffer[i] > black ? static_cast<T>(buffer[i] - black) : 0;
}
template void SubtractBlackAt<uint8_t>(SimdLevel, size_t, uint8_t*, uint8_t);
template void SubtractBlackAt<uint16_t>(SimdLevel, size_t, uint16_t*, uint16_t);

// `level` is the black value here, not a SimdLevel; the SIMD level comes from SimdFor.
void SubtractBlack8Simd(int width, int height, uint8_t* buffer, uint8_t level) {
  SubtractBlackAt(SimdFor(true), Count(width, height), buffer, level);
}
void SubtractBlack16Simd(int width, int height, uint16_t* buffer, uint16_t level) {
  SubtractBlackAt(SimdFor(true), Count(width, height), buffer, level);
}

template <typename T>
bool SubtractDarkAt(SimdLevel level, size_t count, T* frame, const T* dark) {
  if (!AtLeast(level, SimdLevel::kSse2)) return false;
  const bool avx2 = AtLeast(level, SimdLevel::kAvx2);
  const uintptr_t unit = avx2 ? 32 : 16;
  // Both buffers must sit at the same offset within a vector, so that one number of leading
  // samples brings both to a boundary. Addresses ending in 0x10 and 0x20 differ modulo 32 and are
  // refused with AVX2, but agree modulo 16 and pass with SSE2.
  if (reinterpret_cast<uintptr_t>(frame) % unit != reinterpret_cast<uintptr_t>(dark) % unit) return false;
  size_t i;
  if constexpr (sizeof(T) == 1)
    i = avx2 ? vec::SubSatBuf8Avx2(frame, dark, count) : vec::SubSatBuf8Sse2(frame, dark, count);
  else
    i = avx2 ? vec::SubSatBuf16Avx2(frame, dark, count) : vec::SubSatBuf16Sse2(frame, dark, count);
  // Finishes the samples that the body left, with the same floor at 0.
  for (; i < count; ++i) frame[i] = frame[i] > dark[i] ? static_cast<T>(frame[i] - dark[i]) : 0;
  return true;
}
template bool SubtractDarkAt<uint8_t>(SimdLevel, size_t, uint8_t*, const uint8_t*);
template bool SubtractDarkAt<uint16_t>(SimdLevel, size_t, uint16_t*, const uint16_t*);

bool SubtractDark8Simd(int width, int height, uint8_t* frame, const uint8_t* dark) {
  return SubtractDarkAt(SimdFor(true), Count(width, height), frame, dark);
}
bool SubtractDark16Simd(int width, int height, uint16_t* frame, const uint16_t* dark) {
  return SubtractDarkAt(SimdFor(true), Count(width, height), frame, dark);
}

// The only refusal is the level test, made before any write. An empty frame still returns true.
template <typename T>
bool ApplyFlatGainAt(SimdLevel level, size_t count, T* frame, uint8_t bits, const uint32_t* gains) {
  if (!AtLeast(level, SimdLevel::kSse41)) return false;
  const bool avx2 = AtLeast(level, SimdLevel::kAvx2);
  const uint32_t max = SampleMax<T>(sizeof(T) == 1 ? 8 : bits);
  size_t i;
  if constexpr (sizeof(T) == 1)
    i = avx2 ? vec::FlatGain8Avx2(frame, gains, count) : vec::FlatGain8Sse41(frame, gains, count);
  else
    i = avx2 ? vec::FlatGain16Avx2(frame, gains, count, static_cast<uint16_t>(max))
             : vec::FlatGain16Sse41(frame, gains, count, static_cast<uint16_t>(max));
  // A gain of 4096 is 1.0. With gain 6144 (1.5), 200 gives 1228800 >> 12 = 300, which a max of 255
  // limits to 255. The limit comes after the 32-bit product has wrapped: 65535 times 65538 wraps
  // to 65534 and yields 15, not max.
  for (; i < count; ++i) frame[i] = static_cast<T>(std::min((uint32_t{frame[i]} * gains[i]) >> 12, max));
  return true;
}
template bool ApplyFlatGainAt<uint8_t>(SimdLevel, size_t, uint8_t*, uint8_t, const uint32_t*);
template bool ApplyFlatGainAt<uint16_t>(SimdLevel, size_t, uint16_t*, uint8_t, const uint32_t*);

bool ApplyFlatGain8Simd(int width, int height, uint8_t* frame, const uint32_t* gains) {
  return ApplyFlatGainAt(SimdFor(true), Count(width, height), frame, 8, gains);
}
bool ApplyFlatGain16Simd(int width, int height, uint16_t* frame, uint8_t bits, const uint32_t* gains) {
  return ApplyFlatGainAt(SimdFor(true), Count(width, height), frame, bits, gains);
}

// Scalar at every level. Offsets are signed, so a negative one brightens the sample.
void SubtractFpn16(int width, int height, uint16_t* frame, const int32_t* offsets, uint8_t bits) {
  const int64_t max = SampleMax<uint16_t>(bits);
  const size_t count = Count(width, height);
  for (size_t i = 0; i < count; ++i) {
    // The difference of a 16-bit sample and a 32-bit offset is formed in 64
    // bits: an offset near INT32_MIN must not overflow.
    const int64_t t = int64_t{frame[i]} - offsets[i];
    // With max 4095, 5 - 8 = -3 is stored as 0 and 4090 - (-10) = 4100 as 4095. Limiting must
    // precede the cast, which would keep just the low 16 bits.
    frame[i] = static_cast<uint16_t>(t < 0 ? 0 : (t > max ? max : t));
  }
}

void Convert16To8At(SimdLevel level, const uint16_t* src, uint8_t* dst, int width, int height, uint8_t channels,
                    uint8_t bits) {
  const size_t n = RowSamples<uint16_t>(width, channels);
  if (n == 0 || height <= 0) return;
  // 12-bit samples shift by 4, so 4095 becomes 255. Depths of 8 or less do not shift, and the
  // subtraction never goes below zero.
  const unsigned shift = bits > 8 ? bits - 8u : 0u;
  // The pitches are computed apart because the two sample sizes may pad the same row differently.
  // Both count samples, as they are added to typed pointers.
  const size_t srcPitch = PaddedPitch16(n), dstPitch = PaddedPitch8(n);
  // One run only when neither side has row padding.
  const bool oneRun = srcPitch == n && dstPitch == n;
  // Joined rows leave one scalar tail for the whole image in place of one per row.
  const size_t rows = oneRun ? 1 : size_t(height), len = oneRun ? n * size_t(height) : n;
  for (size_t r = 0; r < rows; ++r) {
    const uint16_t* s = src + r * srcPitch;
    uint8_t* d = dst + r * dstPitch;
    size_t i = 0;
    if (AtLeast(level, SimdLevel::kAvx2))
      i = vec::Narrow16Avx2(s, d, len, shift);
    else if (AtLeast(level, SimdLevel::kSsse3))
      i = vec::Narrow16Ssse3(s, d, len, shift);
    // The cast keeps the low byte and does not saturate: at 12 bits a stray 0x1234 becomes 0x123
    // and is stored as 0x23.
    for (; i < len; ++i) d[i] = static_cast<uint8_t>(s[i] >> shift);
  }
}

void Convert16To8(const uint16_t* src, uint8_t* dst, int width, int height, uint8_t channels, uint8_t bits, bool simd) {
  Convert16To8At(SimdFor(simd), src, dst, width, height, channels, bits);
}

// Unlike Convert16To8, which falls back to the scalar loop, this form returns false below SSSE3
// and leaves dst unwritten.
bool Convert16To8Simd(const uint16_t* src, uint8_t* dst, int width, int height, uint8_t channels, uint8_t bits) {
  const SimdLevel level = SimdFor(true);
  if (!AtLeast(level, SimdLevel::kSsse3)) return false;
  Convert16To8At(level, src, dst, width, height, channels, bits);
  return true;
}

// Adds to each sample its difference from the blurred image, scaled by amount / 128. Below AVX2 it
// returns false with `out` unwritten.
template <typename T>
bool UsmCombineAt(SimdLevel level, const T* in, const T* blurred, T* out, int width, int height, uint8_t channels,
                  uint8_t bits, int amount, int threshold) {
  if (!AtLeast(level, SimdLevel::kAvx2)) return false;
  const size_t n = RowSamples<T>(width, channels), pitch = PaddedPitch<T>(n);
  const vec::UsmArgs args{amount, threshold, int32_t(SampleMax<T>(sizeof(T) == 1 ? 8 : bits)), channels == 4};
  for (int r = 0; r < height; ++r) {
    // All three images share one pitch, so a single offset serves them.
    const size_t at = size_t(r) * pitch;
    size_t i;
    if constexpr (sizeof(T) == 1)
      i = vec::UsmCombine8Avx2(in + at, blurred + at, out + at, n, args);
    else
      i = vec::UsmCombine16Avx2(in + at, blurred + at, out + at, n, args);
    for (; i < n; ++i) {
      // i restarts at 0 on each row, so the test holds whatever the pitch is. The skipped sample
      // of `out` keeps its old value.
      if (args.skipFourth && i % 4 == 3) continue;
      const int32_t v = in[at + i], d = v - int32_t{blurred[at + i]};
      // The product wraps in 32 bits as the vector lanes do.
      const int32_t scaled = static_cast<int32_t>(static_cast<uint32_t>(amount) * static_cast<uint32_t>(d));
      // With amount 64, v = 100 and blurred 90 give 640 >> 7 = 5, so 105. The shift rounds
      // downwards: blurred 101 gives -64 >> 7 = -1, so 99. A difference equal to a nonzero
      // threshold leaves v as it is.
      const int32_t t = (threshold == 0 || (d < 0 ? -d : d) > threshold) ? v + (scaled >> 7) : v;
      // Samples below the threshold pass through the clamp too, so an input above max is lowered
      // even where nothing is sharpened.
      out[at + i] = static_cast<T>(std::clamp(t, 0, args.max));
    }
  }
  return true;
}
template bool UsmCombineAt<uint8_t>(SimdLevel, const uint8_t*, const uint8_t*, uint8_t*, int, int, uint8_t, uint8_t,
                                    int, int);
template bool UsmCombineAt<uint16_t>(SimdLevel, const uint16_t*, const uint16_t*, uint16_t*, int, int, uint8_t, uint8_t,
                                     int, int);

bool UsmCombine8Simd(const uint8_t* in, const uint8_t* blurred, uint8_t* out, int width, int height, uint8_t channels,
                     int amount, uint8_t threshold) {
  return UsmCombineAt(SimdFor(true), in, blurred, out, width, height, channels, 8, amount, threshold);
}
bool UsmCombine16Simd(const uint16_t* in, const uint16_t* blurred, uint16_t* out, int width, int height,
                      uint8_t channels, uint8_t bits, int amount, int threshold) {
  return UsmCombineAt(SimdFor(true), in, blurred, out, width, height, channels, bits, amount, threshold);
}

// `k` and `b` carry 7 fraction bits: k = 256 and b = 1280 mean 2 x f - 10, so a frame sample of
// 1000 becomes 1990.
void HdrMerge16At(SimdLevel level, uint16_t* frame, const uint16_t* reference, size_t count, int32_t k, int32_t b,
                  uint16_t t) {
  size_t i = 0;
  if (AtLeast(level, SimdLevel::kAvx2))
    i = vec::HdrMerge16Avx2(frame, reference, count, k, b, t);
  else if (AtLeast(level, SimdLevel::kSse41))
    i = vec::HdrMerge16Sse41(frame, reference, count, k, b, t);
  for (; i < count; ++i) {
    const uint16_t r = reference[i];
    // The comparison is strict: a reference equal to t already selects the scaled frame sample.
    if (r < t) {
      frame[i] = r;
      continue;
    }
    // K x f - B wraps in 32 bits, as in the vector lanes.
    const int32_t x = static_cast<int32_t>(static_cast<uint32_t>(k) * frame[i] - static_cast<uint32_t>(b));
    // 0x7FFF80 is 65535 x 128, the first value whose shifted result reaches 65535. Testing before
    // the shift keeps the cast from dropping high bits. A product that wrapped to a negative
    // number ends at 0.
    frame[i] = x <= 0 ? 0 : (x >= 0x7FFF80 ? 65535 : static_cast<uint16_t>(x >> 7));
  }
}

void HdrMerge16Simd(uint16_t* frame, const uint16_t* reference, int width, int height, int32_t k, int32_t b,
                    uint16_t t) {
  HdrMerge16At(LibrarySimd(), frame, reference, Count(width, height), k, b, t);
}

void ClampSamples16At(SimdLevel level, uint16_t* buffer, int width, int height, uint8_t channels, uint8_t bits) {
  const uint16_t max = static_cast<uint16_t>(SampleMax<uint16_t>(bits));
  // The unsigned 16-bit minimum arrived with SSE4.1, so the choice starts there and not at SSE2.
  // With null, the lambda has to do the work.
  const InPlaceBody<uint16_t> body = AtLeast(level, SimdLevel::kAvx2)    ? vec::Clamp16Avx2
                                     : AtLeast(level, SimdLevel::kSse41) ? vec::Clamp16Sse41
                                                                         : nullptr;
  RunInPlace(buffer, width, height, channels, body, max, [=](uint16_t v) { return std::min(v, max); });
}

void ClampSamples16Simd(uint16_t* buffer, int width, int height, uint8_t channels, uint8_t bits) {
  ClampSamples16At(SimdFor(true), buffer, width, height, channels, bits);
}

template <typename T>
void ClearFourthSampleAt(SimdLevel level, T* image, size_t pixels) {
  const size_t n = pixels * 4;
  size_t i = 0;
  // A pixel read as one little-endian word: the mask keeps samples 0..2.
  if constexpr (sizeof(T) == 1) {
    constexpr uint32_t kKeep = 0x00FFFFFFu;
    if (AtLeast(level, SimdLevel::kAvx2))
      i = vec::AndPixel8Avx2(image, n, kKeep);
    else if (AtLeast(level, SimdLevel::kSse2))
      i = vec::AndPixel8Sse2(image, n, kKeep);
  } else {
    // Four 16-bit samples fill a 64-bit word, and the fourth is its top 16 bits.
    constexpr uint64_t kKeep = 0x0000FFFFFFFFFFFFu;
    if (AtLeast(level, SimdLevel::kAvx2))
      i = vec::AndPixel16Avx2(image, n, kKeep);
    else if (AtLeast(level, SimdLevel::kSse2))
      i = vec::AndPixel16Sse2(image, n, kKeep);
  }
  // Steps by whole pixels, so the count returned by the vector body has to be a multiple of 4;
  // otherwise the loop would zero one of the samples 0..2.
  for (; i < n; i += 4) image[i + 3] = 0;
}
template void ClearFourthSampleAt<uint8_t>(SimdLevel, uint8_t*, size_t);
template void ClearFourthSampleAt<uint16_t>(SimdLevel, uint16_t*, size_t);

// A null image is ignored. The depth decides the sample type: 32 bits are four bytes, 64 bits four
// 16-bit samples. `pixels` counts pixels, not samples or bytes.
void ClearFourthSample(void* image, uint32_t bitsPerPixel, size_t pixels) {
  if (!image) return;
  if (bitsPerPixel == 32) ClearFourthSampleAt(LibrarySimd(), static_cast<uint8_t*>(image), pixels);
  if (bitsPerPixel == 64) ClearFourthSampleAt(LibrarySimd(), static_cast<uint16_t*>(image), pixels);
}

void HistogramFromFrame(const uint8_t* block, float* h0, float* h1, float* h2, float* h3) {
  // Byte 2064 follows the 2048 bytes of counts and 16 more. If its bit 0 is clear the four arrays
  // keep their contents, so a caller cannot take them as filled.
  if ((block[2064] & 1) == 0) return;
  for (int i = 0; i < 256; ++i) {
    uint64_t count = 0;
    // Built from the highest byte down, which works for any host byte order and any alignment of
    // `block`. Bytes 2C 01 followed by six zeros give 0x012C = 300.
    for (int b = 7; b >= 0; --b) count = (count << 8) | block[i * 8 + b];
    // A float holds whole numbers exactly up to 16777216; larger counts may be rounded.
    h0[i] = h1[i] = h2[i] = h3[i] = static_cast<float>(count);
  }
}

}  // namespace vantrel::pl
