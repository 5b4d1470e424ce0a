// Which vector form a whole-frame kernel may use. Every form computes the
// scalar rule exactly; the level only decides how fast.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vantrel::pl {

enum class SimdLevel : uint8_t { kScalar = 0, kSse2, kSsse3, kSse41, kAvx2 };

// The best form the processor offers when `enabled` (a SIMD switch) is on;
// scalar otherwise. SSE2 is part of every x86-64 processor.
SimdLevel SimdFor(bool enabled);
// The same, with the library's SIMD switch read now.
SimdLevel LibrarySimd();

namespace vec {
// The processor runs AVX-512 with byte permutes (F, BW, DQ, VBMI) and the
// 16-bit dot products of VNNI, which every processor with the permutes but
// the first has: the bodies that look bytes up in registers or interleave
// samples by permutes. They take part where a kernel's level is kAvx2.
bool HasBytePermute();
// The processor fuses a multiply and an add (FMA), which AVX2 alone does not
// promise.
bool HasFma();
}  // namespace vec

// Padded rows: `n` samples used per row, `pitch` samples between row starts.
// Rows without padding are handed over as one run, else row by row.
template <typename T, typename Body>
void ForEachRun(T* base, size_t n, size_t pitch, size_t height, Body body) {
  if (n == 0 || height == 0) return;
  if (n == pitch) {
    body(base, n * height);
    return;
  }
  for (size_t r = 0; r < height; ++r) body(base + r * pitch, n);
}

// An in-place kernel over padded rows of width x channels samples: the
// vector body (null for none) does the bulk of each run and `scalar`
// finishes it with the same rule.
template <typename T, typename K, typename Scalar>
void RunInPlace(T* base, int width, int height, unsigned channels, size_t (*body)(T*, size_t, K), K k, Scalar scalar);

// Row pitch in samples of a processed image: 4-byte aligned rows.
inline size_t PaddedPitch8(size_t n) { return (n + 3) & ~size_t{3}; }
inline size_t PaddedPitch16(size_t n) { return (n + 1) & ~size_t{1}; }
template <typename T>
size_t PaddedPitch(size_t n) {
  return sizeof(T) == 1 ? PaddedPitch8(n) : PaddedPitch16(n);
}

// Largest value of a sample of `bits` significant bits.
template <typename T>
constexpr uint32_t SampleMax(unsigned bits) {
  return sizeof(T) == 1 ? (255u >> (8 - (bits > 8 ? 8 : bits))) : (0xFFFFu >> (16 - (bits > 16 ? 16 : bits)));
}

template <typename T, typename K, typename Scalar>
void RunInPlace(T* base, int width, int height, unsigned channels, size_t (*body)(T*, size_t, K), K k, Scalar scalar) {
  const size_t n = width > 0 ? size_t(width) * channels : 0;
  ForEachRun(base, n, PaddedPitch<T>(n), height > 0 ? size_t(height) : 0, [&](T* p, size_t count) {
    size_t i = body ? body(p, count, k) : 0;
    for (; i < count; ++i) p[i] = static_cast<T>(scalar(p[i]));
  });
}

}  // namespace vantrel::pl
