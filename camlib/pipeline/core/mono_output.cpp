/*
 * Expands packed grey rows into the output's pixel layout. CopyMonoToOutput handles a whole frame:
 * the stage hook sees the grey image first, then either the demosaic callback writes the output or
 * CopyMonoRows does. CopyMonoRows picks the source row for each output row and can work on a band
 * alone. GreyRowToPixels then fills the row, with SSSE3 shuffles for 3-sample pixels and a scalar
 * loop for the rest.
 */
#include "pipeline/core/mono_output.h"

#include <immintrin.h>

#include <algorithm>

#include "pipeline/kernels/simd.h"

namespace vantrel::pl {
namespace {

// Byte-shuffle masks that repeat each sample of a 16-byte vector three
// times: mask v gives output bytes 16v..16v+15, for samples of `bytes` bytes.
struct GreyToThree {
  // The aligned loads of these masks fault on an address that is not a multiple of 16.
  alignas(16) int8_t m[3][16];
};

constexpr GreyToThree MakeGreyToThree(int bytes) {
  GreyToThree t{};
  for (int v = 0; v < 3; ++v)
    for (int b = 0; b < 16; ++b) {
      // For mask 1, byte 0, `out` is 16: with 8-bit samples that is output sample 16, taken from
      // grey byte 5; with 16-bit samples it is output sample 8, taken from grey sample 2, byte 4.
      // Indices stay within 0..15, so the shuffle never writes a zero.
      const int out = 16 * v + b, sample = out / bytes;
      t.m[v][b] = int8_t((sample / 3) * bytes + out % bytes);
    }
  return t;
}

inline constexpr GreyToThree kGreyToThree8 = MakeGreyToThree(1), kGreyToThree16 = MakeGreyToThree(2);

// Every 16 bytes of grey become 48 bytes of 3-sample pixels; returns the
// pixels done, the rest left to the scalar loop.
template <typename T>
__attribute__((target("ssse3"))) int GreyRowToThreeSsse3(const T* src, T* dst, int width) {
  constexpr int kStep = 16 / int(sizeof(T));
  const GreyToThree& t = sizeof(T) == 1 ? kGreyToThree8 : kGreyToThree16;
  const __m128i m0 = _mm_load_si128(reinterpret_cast<const __m128i*>(t.m[0]));
  const __m128i m1 = _mm_load_si128(reinterpret_cast<const __m128i*>(t.m[1]));
  const __m128i m2 = _mm_load_si128(reinterpret_cast<const __m128i*>(t.m[2]));
  int c = 0;
  // Only full vectors are handled, so nothing is read or written past the row: 20 8-bit pixels
  // take one step and leave 4.
  for (; c + kStep <= width; c += kStep) {
    const __m128i g = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + c));
    __m128i* o = reinterpret_cast<__m128i*>(dst + size_t(c) * 3);
    _mm_storeu_si128(o, _mm_shuffle_epi8(g, m0));
    _mm_storeu_si128(o + 1, _mm_shuffle_epi8(g, m1));
    _mm_storeu_si128(o + 2, _mm_shuffle_epi8(g, m2));
  }
  return c;
}

template <typename T>
void GreyRowToPixels(const T* src, T* dst, int width, uint8_t spp, bool vector) {
  if (spp == 1) {
    std::copy_n(src, width, dst);
    return;
  }
  // The vector loop writes 3-sample pixels only; 4-sample pixels start at column 0 of the scalar
  // loop.
  const int done = vector && spp == 3 ? GreyRowToThreeSsse3(src, dst, width) : 0;
  dst += size_t(done) * spp;
  for (int c = done; c < width; ++c, dst += spp) {
    dst[0] = dst[1] = dst[2] = src[c];
    if (spp == 4) dst[3] = 0;
  }
}

}  // namespace

template <typename T>
void CopyMonoRows(const Pipeline<T>* p, int width, int height, const T* grey, int first, int rows, T* out) {
  if (width <= 0 || rows <= 0) return;
  const uint8_t spp = p->channels;
  const size_t pitch = PaddedPitch<T>(size_t(width) * spp);
  // The vector loop is compiled for SSSE3 regardless of the build's target, so it must not be
  // called below that level.
  const bool vector = SimdFor(p->simd) >= SimdLevel::kSsse3;
  for (int r = 0; r < rows; ++r) {
    const int row = first + r;
    // Grey rows have no padding, hence the stride of `width`. With a height of 480, output row 0
    // reads grey row 479, or row 0 when upside down.
    const T* src = grey + size_t(p->upsideDown ? row : height - 1 - row) * width;
    GreyRowToPixels(src, out + size_t(r) * pitch, width, spp, vector);
  }
}

template <typename T>
void CopyMonoToOutput(const Pipeline<T>* p, bool still, int width, int height, const T* grey, T* out) {
  const FrameHooks& h = p->hooks;
  if (h.stage) h.stage('D', still ? 1 : 0, kFourccYyyy, width, height, grey, p->pixelFormat, h.stageCtx);
  if (h.demosaic) {
    h.demosaic(kFourccYyyy, width, height, grey, out, p->bitDepth, h.demosaicCtx);
    // The callback replaces the copy entirely, so row order and padding of `out` are then its own
    // work.
    return;
  }
  if (height <= 0) return;
  CopyMonoRows(p, width, height, grey, 0, height, out);
}

#define VANTREL_MONO_OUTPUT(T)                                                         \
  template void CopyMonoRows<T>(const Pipeline<T>*, int, int, const T*, int, int, T*); \
  template void CopyMonoToOutput<T>(const Pipeline<T>*, bool, int, int, const T*, T*);
VANTREL_MONO_OUTPUT(uint8_t)
VANTREL_MONO_OUTPUT(uint16_t)
#undef VANTREL_MONO_OUTPUT

}  // namespace vantrel::pl
