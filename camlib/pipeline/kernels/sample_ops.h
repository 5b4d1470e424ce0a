// Whole-frame sample operations used by the frame processing: negative
// image, black-level and dark-field subtraction, flat-field gains,
// fixed-pattern offsets, 16-to-8-bit conversion, the unsharp-mask combine,
// the two-exposure merge, the clamp after the 16-bit demosaic and the copy of
// a histogram delivered inside a frame.
//
// Each operation that has vector forms also takes the SIMD level explicitly
// (the `...At` forms), so the scalar and vector paths can be compared; the
// named operations pick the level from the processor and the switch.
#pragma once

#include <cstddef>
#include <cstdint>

#include "pipeline/kernels/simd.h"

namespace vantrel::pl {

// Padded rows (pitch from PaddedPitch): every sample v becomes (max - v),
// except the fourth of four-sample pixels, which no stage computes.
void ApplyNegative8(uint8_t* buffer, int width, int height, uint8_t channels, bool simd);
void ApplyNegative16(uint16_t* buffer, int width, int height, uint8_t channels, uint8_t bits, bool simd);
// The vector forms alone: AVX2 where the processor has it, else SSE2.
void ApplyNegative8Simd(uint8_t* buffer, int width, int height, uint8_t channels);
void ApplyNegative16Simd(uint16_t* buffer, int width, int height, uint8_t channels, uint8_t bits);
template <typename T>
void ApplyNegativeAt(SimdLevel level, T* buffer, int width, int height, uint8_t channels, uint8_t bits);

// Packed frames: v becomes v - level when v > level, else 0.
void SubtractBlack8Simd(int width, int height, uint8_t* buffer, uint8_t level);
void SubtractBlack16Simd(int width, int height, uint16_t* buffer, uint16_t level);
template <typename T>
void SubtractBlackAt(SimdLevel level, size_t count, T* buffer, T black);

// Packed frames: v becomes v - d when v > d (d from the dark frame). False,
// with the frame untouched, when the two buffers are not equally aligned
// for the vector form or no vector form may run.
bool SubtractDark8Simd(int width, int height, uint8_t* frame, const uint8_t* dark);
bool SubtractDark16Simd(int width, int height, uint16_t* frame, const uint16_t* dark);
template <typename T>
bool SubtractDarkAt(SimdLevel level, size_t count, T* frame, const T* dark);

// Packed frames: v becomes min(((v * g) mod 2^32) >> 12, max); g has 12
// fraction bits. False when no vector form may run.
bool ApplyFlatGain8Simd(int width, int height, uint8_t* frame, const uint32_t* gains);
bool ApplyFlatGain16Simd(int width, int height, uint16_t* frame, uint8_t bits, const uint32_t* gains);
template <typename T>
bool ApplyFlatGainAt(SimdLevel level, size_t count, T* frame, uint8_t bits, const uint32_t* gains);

// Packed frame: v - o in signed 32 bits, limited to 0..max.
void SubtractFpn16(int width, int height, uint16_t* frame, const int32_t* offsets, uint8_t bits);

// Padded rows on both sides: the low byte of v >> (bits - 8).
void Convert16To8(const uint16_t* src, uint8_t* dst, int width, int height, uint8_t channels, uint8_t bits, bool simd);
bool Convert16To8Simd(const uint16_t* src, uint8_t* dst, int width, int height, uint8_t channels, uint8_t bits);
void Convert16To8At(SimdLevel level, const uint16_t* src, uint8_t* dst, int width, int height, uint8_t channels,
                    uint8_t bits);

// Unsharp-mask combine over padded rows; the row padding and the fourth
// sample of 4-channel pixels are left as they were on every path.
bool UsmCombine8Simd(const uint8_t* in, const uint8_t* blurred, uint8_t* out, int width, int height, uint8_t channels,
                     int amount, uint8_t threshold);
bool UsmCombine16Simd(const uint16_t* in, const uint16_t* blurred, uint16_t* out, int width, int height,
                      uint8_t channels, uint8_t bits, int amount, int threshold);
template <typename T>
bool UsmCombineAt(SimdLevel level, const T* in, const T* blurred, T* out, int width, int height, uint8_t channels,
                  uint8_t bits, int amount, int threshold);

// Two-exposure merge: where the reference reaches `t` the frame is scaled by
// k/128 and lowered by b/128, elsewhere it takes the reference.
void HdrMerge16Simd(uint16_t* frame, const uint16_t* reference, int width, int height, int32_t k, int32_t b,
                    uint16_t t);
void HdrMerge16At(SimdLevel level, uint16_t* frame, const uint16_t* reference, size_t count, int32_t k, int32_t b,
                  uint16_t t);

// Padded rows: v becomes min(v, max).
void ClampSamples16Simd(uint16_t* buffer, int width, int height, uint8_t channels, uint8_t bits);
void ClampSamples16At(SimdLevel level, uint16_t* buffer, int width, int height, uint8_t channels, uint8_t bits);

// Pixels of four samples (RGB32, RGB64), rows without padding: no stage
// computes the fourth sample, so it becomes 0 and nothing that the buffer
// held before shows through (for a buffer that did not start at 0). The
// named form takes the output depth, 32 or 64 bits a pixel, and leaves any
// other depth alone.
template <typename T>
void ClearFourthSampleAt(SimdLevel level, T* image, size_t pixels);
void ClearFourthSample(void* image, uint32_t bitsPerPixel, size_t pixels);

// The histogram block some cameras append to a mono frame (64 bytes behind
// the samples): 256 little-endian 64-bit counts, 16 unread bytes, a flags
// byte whose bit 0 marks it valid. Copies the counts into all four arrays.
constexpr size_t kHistogramBlockSize = 2065;
void HistogramFromFrame(const uint8_t* block, float* h0, float* h1, float* h2, float* h3);

}  // namespace vantrel::pl
