// Bilinear demosaic: a red or blue site takes the mean of its four axial
// neighbours for green and of its four diagonal ones for the other colour; a
// green site takes the mean of its left/right and upper/lower neighbours for
// the two other colours and, for green itself, the mean of its sample and
// its upper-left green neighbour.
//
// A row of the interior alternates one red-or-blue column and one green
// column. The vector bodies work on a fixed run of pixels: they compute every
// candidate mean for every pixel of the run, pick per column parity, and
// store whole interleaved pixels. They return how many pixels they did; the
// scalar loop finishes.
//
// SSSE3 and up: eight pixels per step in 16-bit lanes (sixteen for 8-bit
// samples), the channels interleaved with byte shuffles; a fourth channel is
// merged back from what the buffer held. AVX2: sixteen 16-bit or thirty-two
// 8-bit pixels a step, the means taken in the samples' own lanes by rounded
// averages less their lost halves, 3-sample pixels stored as whole 32-byte
// vectors. SSE2: element-wise loops over a run that the compiler turns into
// vector code, stored pixel by pixel.
#include <immintrin.h>

#include <algorithm>

#include "pipeline/kernels/avx512.h"
#include "pipeline/kernels/demosaic.h"
#include "pipeline/kernels/interleave3.h"

namespace vantrel::pl {
namespace {

// What one interior row needs: its three raw rows, its output row, the
// channel k of its red-or-blue sites (m = 2 - k the other) and their column
// parity q.
template <typename T>
struct BilinearRow {
  const T *up, *mid, *dn;
  T* out;
  uint8_t channels, k, q;
};

template <typename T>
BilinearRow<T> RowOf(const BayerFrame<T>& f, int y) {
  const uint8_t s0 = f.Site(0, y), s1 = f.Site(1, y);
  const bool evenRb = s0 != 1;
  return {f.Raw(y - 1), f.Raw(y), f.Raw(y + 1), f.Row(y), f.channels, evenRb ? s0 : s1, uint8_t(evenRb ? 0 : 1)};
}

template <typename T>
inline void BilinearPixel(const BilinearRow<T>& r, int x) {
  const T *u = r.up + x, *c = r.mid + x, *d = r.dn + x;
  T* o = r.out + size_t(x) * r.channels;
  const uint8_t m = uint8_t(2 - r.k);
  if ((x & 1) == r.q) {
    o[r.k] = c[0];
    o[1] = T((uint32_t(u[0]) + d[0] + c[-1] + c[1]) >> 2);
    o[m] = T((uint32_t(u[-1]) + u[1] + d[-1] + d[1]) >> 2);
  } else {
    o[1] = T((uint32_t(c[0]) + u[-1]) >> 1);
    o[r.k] = T((uint32_t(c[-1]) + c[1]) >> 1);
    o[m] = T((uint32_t(u[0]) + d[0]) >> 1);
  }
}

constexpr int kRun = 64;  // pixels per vector step; even, so lane parity is fixed

// Candidate means of a run starting at an even column. Wide enough for the
// sums of four 16-bit samples.
template <typename T>
struct Candidates {
  using W = std::conditional_t<sizeof(T) == 1, uint16_t, uint32_t>;
  W own[kRun], cross[kRun], diag[kRun], ul[kRun], hpair[kRun], vpair[kRun];
};

template <typename T>
__attribute__((always_inline)) inline void ComputeRun(const T* u, const T* c, const T* d, Candidates<T>& k) {
  using W = typename Candidates<T>::W;
  for (int i = 0; i < kRun; ++i) {
    const W h = W(W(c[i - 1]) + c[i + 1]), v = W(W(u[i]) + d[i]);
    k.own[i] = c[i];
    k.cross[i] = W((h + v) >> 2);
    k.diag[i] = W((W(u[i - 1]) + u[i + 1] + d[i - 1] + d[i + 1]) >> 2);
    k.ul[i] = W((W(c[i]) + u[i - 1]) >> 1);
    k.hpair[i] = W(h >> 1);
    k.vpair[i] = W(v >> 1);
  }
}

// Stores a run: pixels of parity q are red-or-blue sites.
template <typename T, int CH>
__attribute__((always_inline)) inline void StoreRun(const Candidates<T>& k, T* o, uint8_t ck, uint8_t q) {
  const uint8_t m = uint8_t(2 - ck);
  for (int i = 0; i < kRun; i += 2) {
    const int rb = i + q, g = i + 1 - q;
    T* a = o + rb * CH;
    T* b = o + g * CH;
    a[ck] = T(k.own[rb]);
    a[1] = T(k.cross[rb]);
    a[m] = T(k.diag[rb]);
    b[ck] = T(k.hpair[g]);
    b[1] = T(k.ul[g]);
    b[m] = T(k.vpair[g]);
  }
}

template <typename T>
__attribute__((always_inline)) inline size_t RowBody(const BilinearRow<T>& r, int x0, int x1) {
  Candidates<T> k;
  int x = x0;
  for (; x + kRun <= x1; x += kRun) {
    ComputeRun(r.up + x, r.mid + x, r.dn + x, k);
    if (r.channels == 4)
      StoreRun<T, 4>(k, r.out + size_t(x) * 4, r.k, r.q);
    else
      StoreRun<T, 3>(k, r.out + size_t(x) * 3, r.k, r.q);
  }
  return size_t(x - x0);
}

template <typename T>
__attribute__((target("avx2"))) size_t RowBodyAvx2(const BilinearRow<T>& r, int x0, int x1) {
  return RowBody(r, x0, x1);
}

template <typename T>
size_t RowBodySse2(const BilinearRow<T>& r, int x0, int x1) {
  return RowBody(r, x0, x1);
}

#define VT_SHUF __attribute__((target("ssse3"), always_inline)) inline

// Truncating means in 16-bit lanes; `Wide` for 16-bit samples, whose sums
// must not overflow.
template <bool Wide>
VT_SHUF __m128i Mean2(__m128i a, __m128i b) {
  if (!Wide) return _mm_srli_epi16(_mm_add_epi16(a, b), 1);
  return _mm_add_epi16(_mm_and_si128(a, b), _mm_srli_epi16(_mm_xor_si128(a, b), 1));
}

template <bool Wide>
VT_SHUF __m128i Mean4(__m128i a, __m128i b, __m128i c, __m128i d) {
  if (!Wide) return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(a, b), _mm_add_epi16(c, d)), 2);
  // sum >> 2 = sum of (v >> 2) + (sum of (v & 3)) >> 2, each part within 16 bits
  const __m128i three = _mm_set1_epi16(3);
  const __m128i q = _mm_add_epi16(_mm_add_epi16(_mm_srli_epi16(a, 2), _mm_srli_epi16(b, 2)),
                                  _mm_add_epi16(_mm_srli_epi16(c, 2), _mm_srli_epi16(d, 2)));
  const __m128i r = _mm_add_epi16(_mm_add_epi16(_mm_and_si128(a, three), _mm_and_si128(b, three)),
                                  _mm_add_epi16(_mm_and_si128(c, three), _mm_and_si128(d, three)));
  return _mm_add_epi16(q, _mm_srli_epi16(r, 2));
}

VT_SHUF __m128i Pick(__m128i rbMask, __m128i rb, __m128i g) {
  return _mm_or_si128(_mm_and_si128(rbMask, rb), _mm_andnot_si128(rbMask, g));
}

// Eight pixels in 16-bit lanes from the nine neighbourhood vectors (u = row
// above, c = own row, d = row below; l/0/r = one column left, same, right):
// channels 0..2 in out[0..2].
template <bool Wide>
VT_SHUF void Bilinear8(__m128i ul, __m128i u0, __m128i ur, __m128i cl, __m128i c0, __m128i cr, __m128i dl, __m128i d0,
                       __m128i dr, __m128i rbMask, uint8_t k, __m128i out[3]) {
  const __m128i hpair = Mean2<Wide>(cl, cr), vpair = Mean2<Wide>(u0, d0);
  const __m128i cross = Mean4<Wide>(u0, d0, cl, cr), diag = Mean4<Wide>(ul, ur, dl, dr);
  out[k] = Pick(rbMask, c0, hpair);
  out[1] = Pick(rbMask, cross, Mean2<Wide>(c0, ul));
  out[2 - k] = Pick(rbMask, diag, vpair);
}

// Writes channels 0..2 of `fresh` and keeps what `o` held in channel 3.
VT_SHUF void Merge4(__m128i* o, __m128i fresh, __m128i keep3) {
  const __m128i old = _mm_loadu_si128(o);
  _mm_storeu_si128(o, _mm_or_si128(_mm_andnot_si128(keep3, fresh), _mm_and_si128(keep3, old)));
}

// Four-sample pixels from the planar channels 0..2; channel 3 keeps what
// the buffer held.
template <typename T>
VT_SHUF void Store4(const __m128i ch[3], __m128i* o) {
  constexpr bool kByte = sizeof(T) == 1;
  const __m128i keep3 = kByte ? _mm_set1_epi32(int32_t(0xFF000000u)) : _mm_set1_epi64x(int64_t(0xFFFF000000000000ull));
  const __m128i pairs[2] = {kByte ? _mm_unpacklo_epi8(ch[0], ch[1]) : _mm_unpacklo_epi16(ch[0], ch[1]),
                            kByte ? _mm_unpackhi_epi8(ch[0], ch[1]) : _mm_unpackhi_epi16(ch[0], ch[1])};
  const __m128i third[2] = {kByte ? _mm_unpacklo_epi8(ch[2], ch[2]) : _mm_unpacklo_epi16(ch[2], ch[2]),
                            kByte ? _mm_unpackhi_epi8(ch[2], ch[2]) : _mm_unpackhi_epi16(ch[2], ch[2])};
  for (int h = 0; h < 2; ++h) {
    const __m128i a = pairs[h], b = third[h];
    Merge4(o + 2 * h, kByte ? _mm_unpacklo_epi16(a, b) : _mm_unpacklo_epi32(a, b), keep3);
    Merge4(o + 2 * h + 1, kByte ? _mm_unpackhi_epi16(a, b) : _mm_unpackhi_epi32(a, b), keep3);
  }
}

template <typename T>
VT_SHUF __m128i LoadWide(const T* p, int half) {
  if constexpr (sizeof(T) == 2) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8 * half));
  } else {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    return half ? _mm_unpackhi_epi8(v, _mm_setzero_si128()) : _mm_unpacklo_epi8(v, _mm_setzero_si128());
  }
}

// 16 pixels (8-bit samples) or 8 pixels (16-bit samples) per step. Raw
// 16-bit samples may exceed the bit depth, so their means never take the
// shortcut of plain 16-bit sums.
template <typename T>
VT_SHUF size_t RowBodyShuffle(const BilinearRow<T>& r, int x0, int x1) {
  constexpr int kStep = 16 / sizeof(T), kHalves = 2 / sizeof(T);
  constexpr bool Wide = sizeof(T) == 2;
  const __m128i rbMask = r.q ? _mm_set1_epi32(int32_t(0xFFFF0000u)) : _mm_set1_epi32(0x0000FFFF);
  int x = x0;
  for (; x + kStep <= x1; x += kStep) {
    const T *u = r.up + x, *c = r.mid + x, *d = r.dn + x;
    __m128i ch[kHalves][3];
    for (int h = 0; h < kHalves; ++h)
      Bilinear8<Wide>(LoadWide(u - 1, h), LoadWide(u, h), LoadWide(u + 1, h), LoadWide(c - 1, h), LoadWide(c, h),
                      LoadWide(c + 1, h), LoadWide(d - 1, h), LoadWide(d, h), LoadWide(d + 1, h), rbMask, r.k, ch[h]);
    __m128i packed[3];
    for (int i = 0; i < 3; ++i) packed[i] = kHalves == 2 ? _mm_packus_epi16(ch[0][i], ch[kHalves - 1][i]) : ch[0][i];
    __m128i* o = reinterpret_cast<__m128i*>(r.out + size_t(x) * r.channels);
    if (r.channels == 3) {
      Store3(sizeof(T) == 1 ? kInterleave8 : kInterleave16, packed, o);
      continue;
    }
    Store4<T>(packed, o);
  }
  return size_t(x - x0);
}

template <typename T>
__attribute__((target("ssse3"))) size_t RowBodySsse3(const BilinearRow<T>& r, int x0, int x1) {
  return RowBodyShuffle(r, x0, x1);
}
template <typename T>
__attribute__((target("avx2"))) size_t RowBodyShuffleAvx2(const BilinearRow<T>& r, int x0, int x1) {
  return RowBodyShuffle(r, x0, x1);
}

#undef VT_SHUF

#define VT_WIDE __attribute__((target("avx2"), always_inline)) inline

// The same means and picks in 16-bit lanes of 256-bit vectors: sixteen
// pixels a vector.
template <bool Wide>
VT_WIDE __m256i Mean2(__m256i a, __m256i b) {
  if (!Wide) return _mm256_srli_epi16(_mm256_add_epi16(a, b), 1);
  return _mm256_add_epi16(_mm256_and_si256(a, b), _mm256_srli_epi16(_mm256_xor_si256(a, b), 1));
}

template <bool Wide>
VT_WIDE __m256i Mean4(__m256i a, __m256i b, __m256i c, __m256i d) {
  if (!Wide) return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(a, b), _mm256_add_epi16(c, d)), 2);
  const __m256i three = _mm256_set1_epi16(3);
  const __m256i q = _mm256_add_epi16(_mm256_add_epi16(_mm256_srli_epi16(a, 2), _mm256_srli_epi16(b, 2)),
                                     _mm256_add_epi16(_mm256_srli_epi16(c, 2), _mm256_srli_epi16(d, 2)));
  const __m256i r = _mm256_add_epi16(_mm256_add_epi16(_mm256_and_si256(a, three), _mm256_and_si256(b, three)),
                                     _mm256_add_epi16(_mm256_and_si256(c, three), _mm256_and_si256(d, three)));
  return _mm256_add_epi16(q, _mm256_srli_epi16(r, 2));
}

VT_WIDE __m256i Pick(__m256i rbMask, __m256i rb, __m256i g) {
  return _mm256_or_si256(_mm256_and_si256(rbMask, rb), _mm256_andnot_si256(rbMask, g));
}

template <bool Wide>
VT_WIDE void Bilinear16(__m256i ul, __m256i u0, __m256i ur, __m256i cl, __m256i c0, __m256i cr, __m256i dl, __m256i d0,
                        __m256i dr, __m256i rbMask, uint8_t k, __m256i out[3]) {
  const __m256i hpair = Mean2<Wide>(cl, cr), vpair = Mean2<Wide>(u0, d0);
  const __m256i cross = Mean4<Wide>(u0, d0, cl, cr), diag = Mean4<Wide>(ul, ur, dl, dr);
  out[k] = Pick(rbMask, c0, hpair);
  out[1] = Pick(rbMask, cross, Mean2<Wide>(c0, ul));
  out[2 - k] = Pick(rbMask, diag, vpair);
}

// Sixteen samples from p on in 16-bit lanes.
template <typename T>
VT_WIDE __m256i Load16(const T* p) {
  if constexpr (sizeof(T) == 2)
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  else
    return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
}

VT_WIDE __m256i Bytes32(const uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }

// Channels 0..2 of 256-bit vectors of samples, their low halves then their
// high ones, as pixels of 3 or 4 samples from `o` on.
template <typename T, bool Stream>
VT_WIDE void StoreHalves(const __m256i ch[3], uint8_t channels, __m128i* o) {
  for (int h = 0; h < 2; ++h) {
    const __m128i half[3] = {h ? _mm256_extracti128_si256(ch[0], 1) : _mm256_castsi256_si128(ch[0]),
                             h ? _mm256_extracti128_si256(ch[1], 1) : _mm256_castsi256_si128(ch[1]),
                             h ? _mm256_extracti128_si256(ch[2], 1) : _mm256_castsi256_si128(ch[2])};
    if (Stream || channels == 3)
      Store3<Stream>(sizeof(T) == 1 ? kInterleave8 : kInterleave16, half, o + 3 * h);
    else
      Store4<T>(half, o + 4 * h);
  }
}

// Three channel vectors whose 128-bit lanes each hold consecutive pixels
// (the low lane the first ones), stored as 3-sample pixels by three 32-byte
// stores. A lane's pixel count is not a multiple of three, so each position
// of the three output vectors of a lane takes a different channel in each:
// one shuffle of each channel puts every sample where its output wants it,
// two blends make each output, and the lanes are put in memory order.
struct Interleave3Lanes {
  alignas(32) int8_t shuffle[3][32];  // by channel
  alignas(32) int8_t green[3][32];    // by output vector: bytes from channel 1
  alignas(32) int8_t blue[3][32];     // and from channel 2
};

constexpr Interleave3Lanes MakeInterleave3Lanes(int bytes) {
  Interleave3Lanes t{};
  const int n = 16 / bytes;  // pixels a lane
  for (int v = 0; v < 3; ++v)
    for (int p = 0; p < n; ++p) {
      const int g = n * v + p, pixel = g / 3, c = g % 3;
      for (int lane = 0; lane < 2; ++lane)
        for (int b = 0; b < bytes; ++b) {
          const int i = 16 * lane + bytes * p + b;
          t.shuffle[c][i] = int8_t(bytes * pixel + b);
          t.green[v][i] = int8_t(c == 1 ? -1 : 0);
          t.blue[v][i] = int8_t(c == 2 ? -1 : 0);
        }
    }
  return t;
}

constexpr Interleave3Lanes kInterleaveLanes8 = MakeInterleave3Lanes(1), kInterleaveLanes16 = MakeInterleave3Lanes(2);

VT_WIDE __m256i Mask32(const int8_t* m) { return _mm256_load_si256(reinterpret_cast<const __m256i*>(m)); }

VT_WIDE void Store3Lanes(const Interleave3Lanes& t, const __m256i ch[3], __m256i* o) {
  const __m256i s0 = _mm256_shuffle_epi8(ch[0], Mask32(t.shuffle[0]));
  const __m256i s1 = _mm256_shuffle_epi8(ch[1], Mask32(t.shuffle[1]));
  const __m256i s2 = _mm256_shuffle_epi8(ch[2], Mask32(t.shuffle[2]));
  __m256i v[3];
  for (int i = 0; i < 3; ++i)
    v[i] = _mm256_blendv_epi8(_mm256_blendv_epi8(s0, s1, Mask32(t.green[i])), s2, Mask32(t.blue[i]));
  // Memory order: low lanes of outputs 0, 1, 2, then their high lanes.
  _mm256_storeu_si256(o, _mm256_permute2x128_si256(v[0], v[1], 0x20));
  _mm256_storeu_si256(o + 1, _mm256_blend_epi32(v[0], v[2], 0x0F));
  _mm256_storeu_si256(o + 2, _mm256_permute2x128_si256(v[1], v[2], 0x31));
}

// Truncated means of 8- or 16-bit samples in lanes of their own size, with
// no widening and no overflow: (a + b) = 2 floor((a + b) / 2) + ((a ^ b) & 1),
// so the mean of two is their rounded-up average less the lost half. Byte
// lanes take half the instructions of word lanes.
struct PairMean {
  __m256i mean, odd;  // floor((a + b) / 2) and (a + b) & 1
};
template <typename T>
VT_WIDE __m256i LowBits() {
  return sizeof(T) == 1 ? _mm256_set1_epi8(1) : _mm256_set1_epi16(1);
}
template <typename T>
VT_WIDE __m256i AverageLess(__m256i a, __m256i b, __m256i odd) {
  if constexpr (sizeof(T) == 1)
    return _mm256_sub_epi8(_mm256_avg_epu8(a, b), odd);
  else
    return _mm256_sub_epi16(_mm256_avg_epu16(a, b), odd);
}
template <typename T>
VT_WIDE PairMean MeanOf(__m256i a, __m256i b) {
  const __m256i odd = _mm256_and_si256(_mm256_xor_si256(a, b), LowBits<T>());
  return {AverageLess<T>(a, b, odd), odd};
}
// floor((a + b + c + d) / 4) from the pairs' means p, q: the sum is
// 2H + p.odd + q.odd with H = p + q, so floor(H / 2) for an even H, and
// for an odd one floor(H / 2) plus one when both pairs lost a half.
template <typename T>
VT_WIDE __m256i MeanOf(const PairMean& p, const PairMean& q) {
  const __m256i odd = _mm256_andnot_si256(_mm256_and_si256(p.odd, q.odd),
                                          _mm256_and_si256(_mm256_xor_si256(p.mean, q.mean), LowBits<T>()));
  return AverageLess<T>(p.mean, q.mean, odd);
}

// The rule on one vector of pixels in lanes of their samples' size: raw
// rows u, c (the pixels' own) and d from the pixels' column on; k is the
// row's red-or-blue channel and rb the lanes of its sites.
VT_WIDE __m256i Lanes(const uint8_t* p) { return Bytes32(p); }
VT_WIDE __m256i Lanes(const uint16_t* p) { return Load16(p); }
template <typename T>
VT_WIDE void RuleLanes(const T* u, const T* c, const T* d, __m256i rb, int k, __m256i ch[3]) {
  const __m256i c0 = Lanes(c), ul = Lanes(u - 1);
  const PairMean hpair = MeanOf<T>(Lanes(c - 1), Lanes(c + 1)), vpair = MeanOf<T>(Lanes(u), Lanes(d));
  const PairMean upper = MeanOf<T>(ul, Lanes(u + 1)), lower = MeanOf<T>(Lanes(d - 1), Lanes(d + 1));
  ch[k] = _mm256_blendv_epi8(hpair.mean, c0, rb);
  ch[1] = _mm256_blendv_epi8(MeanOf<T>(c0, ul).mean, MeanOf<T>(vpair, hpair), rb);
  ch[2 - k] = _mm256_blendv_epi8(vpair.mean, MeanOf<T>(upper, lower), rb);
}

// 16-bit samples, sixteen pixels a step. K is the red-or-blue channel of
// the row (0 or 2), so that the channels stay in registers; Three: 3-sample
// pixels stored by whole 32-byte vectors.
template <int K, bool Stream, bool Three>
__attribute__((target("avx2"))) size_t RowBodyWordsAvx2(const BilinearRow<uint16_t>& r, int x0, int x1) {
  const __m256i rb = r.q ? _mm256_set1_epi32(int32_t(0xFFFF0000u)) : _mm256_set1_epi32(0x0000FFFF);
  // Held here: the stores could alias the row's fields, which would be read
  // again every step.
  const uint16_t *up = r.up, *mid = r.mid, *dn = r.dn;
  uint16_t* const out = r.out;
  const uint8_t channels = r.channels;
  int x = x0;
  for (; x + 16 <= x1; x += 16) {
    __m256i ch[3];
    RuleLanes(up + x, mid + x, dn + x, rb, K, ch);
    if constexpr (Three)
      Store3Lanes(kInterleaveLanes16, ch, reinterpret_cast<__m256i*>(out + size_t(x) * 3));
    else
      StoreHalves<uint16_t, Stream>(ch, channels, reinterpret_cast<__m128i*>(out + size_t(x) * channels));
  }
  return size_t(x - x0) + RowBodyShuffle(r, x, x1);
}

template <int K, bool Stream>
size_t RowBodyWordsAvx2(const BilinearRow<uint16_t>& r, int x0, int x1) {
  if (!Stream && r.channels == 3) return RowBodyWordsAvx2<K, false, true>(r, x0, x1);
  return RowBodyWordsAvx2<K, Stream, false>(r, x0, x1);
}

// Sixteen pixels a step in 256-bit lanes, each step the 128-bit body's rule
// on twice the pixels, stored by its interleaves; the last few pixels go
// to the 128-bit body. Stream: 3-sample pixels whose output of x0 is
// 16-byte aligned, written past the caches.
template <typename T, bool Stream = false>
__attribute__((target("avx2"))) size_t RowBodyWideAvx2(const BilinearRow<T>& r, int x0, int x1) {
  if constexpr (sizeof(T) == 2) {
    if (r.k == 0) return RowBodyWordsAvx2<0, Stream>(r, x0, x1);
    if (r.k == 2) return RowBodyWordsAvx2<2, Stream>(r, x0, x1);
  }
  constexpr bool Wide = sizeof(T) == 2;
  const __m256i rbMask = r.q ? _mm256_set1_epi32(int32_t(0xFFFF0000u)) : _mm256_set1_epi32(0x0000FFFF);
  int x = x0;
  for (; x + 16 <= x1; x += 16) {
    const T *u = r.up + x, *c = r.mid + x, *d = r.dn + x;
    __m256i ch[3];
    Bilinear16<Wide>(Load16(u - 1), Load16(u), Load16(u + 1), Load16(c - 1), Load16(c), Load16(c + 1), Load16(d - 1),
                     Load16(d), Load16(d + 1), rbMask, r.k, ch);
    __m128i* o = reinterpret_cast<__m128i*>(r.out + size_t(x) * r.channels);
    if constexpr (sizeof(T) == 1) {
      __m128i packed[3];
      for (int i = 0; i < 3; ++i)
        packed[i] = _mm256_castsi256_si128(_mm256_permute4x64_epi64(_mm256_packus_epi16(ch[i], ch[i]), 0x08));
      if (Stream || r.channels == 3)
        Store3<Stream>(kInterleave8, packed, o);
      else
        Store4<T>(packed, o);
    } else {
      StoreHalves<T, Stream>(ch, r.channels, o);
    }
  }
  return size_t(x - x0) + RowBodyShuffle(r, x, x1);
}

// K: the red-or-blue channel of the row (0 or 2), so that the channels
// stay in registers; -1 for any other, read from the row.
template <int K, bool Stream>
__attribute__((target("avx2"))) size_t RowBytesAvx2(const BilinearRow<uint8_t>& r, int x0, int x1) {
  // Red-or-blue sites: the bytes of the row's parity.
  const __m256i rb = _mm256_set1_epi16(r.q ? int16_t(0xFF00) : int16_t(0x00FF));
  const int k = K < 0 ? r.k : K;
  const bool three = K >= 0 && !Stream && r.channels == 3;
  // Held here: the stores could alias the row's fields.
  const uint8_t *up = r.up, *mid = r.mid, *dn = r.dn;
  uint8_t* const out = r.out;
  const uint8_t channels = r.channels;
  int x = x0;
  for (; x + 32 <= x1; x += 32) {
    __m256i ch[3];
    RuleLanes(up + x, mid + x, dn + x, rb, k, ch);
    if (three) {
      Store3Lanes(kInterleaveLanes8, ch, reinterpret_cast<__m256i*>(out + size_t(x) * 3));
      continue;
    }
    StoreHalves<uint8_t, Stream>(ch, channels, reinterpret_cast<__m128i*>(out + size_t(x) * channels));
  }
  return size_t(x - x0) + RowBodyWideAvx2<uint8_t, Stream>(r, x, x1);
}

template <bool Stream>
__attribute__((target("avx2"))) size_t RowBodyBytesAvx2(const BilinearRow<uint8_t>& r, int x0, int x1) {
  if (r.k == 0) return RowBytesAvx2<0, Stream>(r, x0, x1);
  if (r.k == 2) return RowBytesAvx2<2, Stream>(r, x0, x1);
  return RowBytesAvx2<-1, Stream>(r, x0, x1);
}

// The AVX2 rule of either depth, a strip of pixels at a time down a run of
// rows: a raw row feeds the output rows above, at and below it, so each is
// loaded and its horizontal pair means taken once for the three, not once
// for each (a third of the loads and pair means of row by row).
template <typename T>
struct StripLanes;
template <>
struct StripLanes<uint8_t> {
  static constexpr int kStep = 32;
  static const Interleave3Lanes& Interleave() { return kInterleaveLanes8; }
  VT_WIDE static __m256i RedBlue(uint8_t q) { return _mm256_set1_epi16(q ? int16_t(0xFF00) : int16_t(0x00FF)); }
};
template <>
struct StripLanes<uint16_t> {
  static constexpr int kStep = 16;
  static const Interleave3Lanes& Interleave() { return kInterleaveLanes16; }
  VT_WIDE static __m256i RedBlue(uint8_t q) {
    return q ? _mm256_set1_epi32(int32_t(0xFFFF0000u)) : _mm256_set1_epi32(0x0000FFFF);
  }
};

// One raw row of a strip: its samples one column left and at the strip's
// columns, and the pair means of their left and right neighbours.
template <typename T>
struct StripRow {
  __m256i left, own;
  PairMean sides;
};

template <typename T>
VT_WIDE StripRow<T> LoadStripRow(const T* p) {
  const __m256i left = Lanes(p - 1);
  return {left, Lanes(p), MeanOf<T>(left, Lanes(p + 1))};
}

// The strip's pixels of the row between raw rows u and d; K: the row's
// red-or-blue channel, rb the lanes of its sites.
template <typename T, int K>
VT_WIDE void StripPixels(const StripRow<T>& u, const StripRow<T>& c, const StripRow<T>& d, __m256i rb, T* out) {
  using L = StripLanes<T>;
  const PairMean vpair = MeanOf<T>(u.own, d.own);
  __m256i ch[3];
  ch[K] = _mm256_blendv_epi8(c.sides.mean, c.own, rb);
  ch[1] = _mm256_blendv_epi8(MeanOf<T>(c.own, u.left).mean, MeanOf<T>(vpair, c.sides), rb);
  ch[2 - K] = _mm256_blendv_epi8(vpair.mean, MeanOf<T>(u.sides, d.sides), rb);
  Store3Lanes(L::Interleave(), ch, reinterpret_cast<__m256i*>(out));
}

// Interior rows [y0, y1) of 3-sample pixels, from column x0 while whole
// strips fit before x1; rows alternate their red-or-blue channel and its
// column parity, K being row y0's. Returns the columns done in each row.
template <typename T, int K>
__attribute__((target("avx2"))) int StripsAvx2(const BayerFrame<T>& f, int y0, int y1, int x0, int x1) {
  using L = StripLanes<T>;
  const uint8_t q0 = RowOf(f, y0).q;
  const __m256i rbFirst = L::RedBlue(q0), rbSecond = L::RedBlue(uint8_t(1 - q0));
  // Held here, as pointers and steps: the stores could alias the frame.
  const T* const raw = f.Raw(y0 - 1);
  const ptrdiff_t rawStep = f.width, outStep = f.topDown ? ptrdiff_t(f.Pitch()) : -ptrdiff_t(f.Pitch());
  T* const out = f.Row(y0);
  const int rows = y1 - y0;
  int x = x0;
  for (; x + L::kStep <= x1; x += L::kStep) {
    const T* in = raw + x;
    T* o = out + size_t(x) * 3;
    StripRow<T> u = LoadStripRow(in), c = LoadStripRow(in + rawStep);
    in += 2 * rawStep;
    int n = 0;
    for (; n + 1 < rows; n += 2) {
      const StripRow<T> d = LoadStripRow(in);
      StripPixels<T, K>(u, c, d, rbFirst, o);
      const StripRow<T> e = LoadStripRow(in + rawStep);
      StripPixels<T, 2 - K>(c, d, e, rbSecond, o + outStep);
      u = d, c = e;
      in += 2 * rawStep, o += 2 * outStep;
    }
    if (n < rows) StripPixels<T, K>(u, c, LoadStripRow(in), rbFirst, o);
  }
  return x - x0;
}

#undef VT_WIDE

// Element indices that interleave three 64-byte channel vectors of N
// elements E into three vectors of packed 3-sample pixels: vector v takes
// channels 0 and 1 by one two-register permute (indices from N on are
// channel 1), then channel 2 by a masked one.
template <typename E, int N>
struct Interleave3x64 {
  alignas(64) E pair[3][N], third[3][N];
  uint64_t thirdMask[3];
};

template <typename E, int N>
constexpr Interleave3x64<E, N> MakeInterleave3x64() {
  Interleave3x64<E, N> t{};
  for (int v = 0; v < 3; ++v)
    for (int b = 0; b < N; ++b) {
      const int g = N * v + b, pixel = g / 3, c = g % 3;
      t.pair[v][b] = E(c == 1 ? N + pixel : pixel);
      t.third[v][b] = E(pixel);
      if (c == 2) t.thirdMask[v] |= uint64_t{1} << b;
    }
  return t;
}

constexpr Interleave3x64<uint8_t, 64> kInterleaveBytes = MakeInterleave3x64<uint8_t, 64>();
constexpr Interleave3x64<uint16_t, 32> kInterleaveWords = MakeInterleave3x64<uint16_t, 32>();

// The SSSE3 body's truncating means in 16-bit lanes of 512-bit vectors.
template <bool Wide>
VT_AVX512 inline __m512i Mean2x32(__m512i a, __m512i b) {
  if (!Wide) return _mm512_srli_epi16(_mm512_add_epi16(a, b), 1);
  return _mm512_add_epi16(_mm512_and_si512(a, b), _mm512_srli_epi16(_mm512_xor_si512(a, b), 1));
}

template <bool Wide>
VT_AVX512 inline __m512i Mean4x32(__m512i a, __m512i b, __m512i c, __m512i d) {
  if (!Wide) return _mm512_srli_epi16(_mm512_add_epi16(_mm512_add_epi16(a, b), _mm512_add_epi16(c, d)), 2);
  const __m512i three = _mm512_set1_epi16(3);
  const __m512i q = _mm512_add_epi16(_mm512_add_epi16(_mm512_srli_epi16(a, 2), _mm512_srli_epi16(b, 2)),
                                     _mm512_add_epi16(_mm512_srli_epi16(c, 2), _mm512_srli_epi16(d, 2)));
  const __m512i r = _mm512_add_epi16(_mm512_add_epi16(_mm512_and_si512(a, three), _mm512_and_si512(b, three)),
                                     _mm512_add_epi16(_mm512_and_si512(c, three), _mm512_and_si512(d, three)));
  return _mm512_add_epi16(q, _mm512_srli_epi16(r, 2));
}

// The 64 bytes of a raw row from column x - 1 and from x + 1, for the
// rows above, at and below an output row.
struct RawBytes64 {
  __m512i left, right;
};
struct RawRows64 {
  RawBytes64 up, row, dn;
};

// The 64 bytes from column x out of those from x - 1 and from x + 1: a
// permute in place of a third load of the raw row, as loads that cross a
// cache line, which nearly all of them do, limit the step more than the
// arithmetic.
struct MiddleBytes {
  alignas(64) uint8_t index[64];
};
constexpr MiddleBytes MakeMiddleBytes() {
  MiddleBytes m{};
  for (int i = 0; i < 64; ++i) m.index[i] = uint8_t(i < 63 ? i + 1 : 64 + 62);
  return m;
}
constexpr MiddleBytes kMiddleBytes = MakeMiddleBytes();

// The three channels of 64 pixels of 8-bit samples from column x by their
// role: the row's red-or-blue channel k, green, and the other one. Every mean
// is the rounded-up average of two bytes less what rounding added; a mean of
// four is taken from two rounded-up pair averages A, B and the pairs' lost
// halves o, p (their sums' low bits): floor(sum / 4) = avg(A, B) less one
// unless both the pair sums and A + B are even.
struct Channels64 {
  __m512i own, green, other;
};
VT_AVX512 inline __attribute__((always_inline)) Channels64 ChannelsVbmi(const RawRows64& w, __mmask64 rb) {
  constexpr int kXorAnd = 0x28, kOr3 = 0xFE;  // (a ^ b) & c, a | b | c
  const __m512i one = _mm512_set1_epi8(1);
  const __m512i mid = _mm512_load_si512(kMiddleBytes.index);
  const __m512i ul = w.up.left, ur = w.up.right, cl = w.row.left, cr = w.row.right, dl = w.dn.left, dr = w.dn.right;
  const __m512i u0 = _mm512_permutex2var_epi8(ul, mid, ur), c0 = _mm512_permutex2var_epi8(cl, mid, cr),
                d0 = _mm512_permutex2var_epi8(dl, mid, dr);
  const __m512i hAvg = _mm512_avg_epu8(cl, cr), hLost = _mm512_ternarylogic_epi32(cl, cr, one, kXorAnd);
  const __m512i vAvg = _mm512_avg_epu8(u0, d0), vLost = _mm512_ternarylogic_epi32(u0, d0, one, kXorAnd);
  Channels64 o;
  // Green sites take the first value, red-or-blue sites the masked second.
  o.own = _mm512_mask_sub_epi8(c0, ~rb, hAvg, hLost);
  const __m512i gUl = _mm512_sub_epi8(_mm512_avg_epu8(c0, ul), _mm512_ternarylogic_epi32(c0, ul, one, kXorAnd));
  const __m512i cross = _mm512_avg_epu8(vAvg, hAvg);
  const __m512i crossLost =
      _mm512_ternarylogic_epi32(_mm512_ternarylogic_epi32(vAvg, hAvg, one, kXorAnd), vLost, hLost, kOr3);
  o.green = _mm512_mask_sub_epi8(gUl, rb, cross, crossLost);
  const __m512i upAvg = _mm512_avg_epu8(ul, ur), dnAvg = _mm512_avg_epu8(dl, dr);
  const __m512i diag = _mm512_avg_epu8(upAvg, dnAvg);
  const __m512i diagLost = _mm512_ternarylogic_epi32(_mm512_ternarylogic_epi32(upAvg, dnAvg, one, kXorAnd),
                                                     _mm512_ternarylogic_epi32(ul, ur, one, kXorAnd),
                                                     _mm512_ternarylogic_epi32(dl, dr, one, kXorAnd), kOr3);
  o.other = _mm512_mask_sub_epi8(_mm512_sub_epi8(vAvg, vLost), rb, diag, diagLost);
  return o;
}

inline __mmask64 RbSites(uint8_t q) { return q ? 0xAAAAAAAAAAAAAAAAull : 0x5555555555555555ull; }

VT_AVX512 inline RawBytes64 LoadRaw64(const uint8_t* p) {
  return {_mm512_loadu_si512(p - 1), _mm512_loadu_si512(p + 1)};
}
VT_AVX512 inline RawRows64 LoadRawRows64(const BilinearRow<uint8_t>& r, int x) {
  return {LoadRaw64(r.up + x), LoadRaw64(r.mid + x), LoadRaw64(r.dn + x)};
}

// The next 64 bytes of each raw row by one load: the left vector's first
// two bytes are the last two of the step before's right one.
struct NextLeftBytes {
  alignas(64) uint8_t index[64];
};
constexpr NextLeftBytes MakeNextLeftBytes() {
  NextLeftBytes m{};
  for (int i = 0; i < 64; ++i) m.index[i] = uint8_t(i < 2 ? 62 + i : 64 + i - 2);
  return m;
}
constexpr NextLeftBytes kNextLeftBytes = MakeNextLeftBytes();

VT_AVX512 inline void NextRaw64(RawBytes64& b, const uint8_t* p, __m512i nextLeft) {
  const __m512i right = _mm512_loadu_si512(p + 1);
  b.left = _mm512_permutex2var_epi8(b.right, nextLeft, right);
  b.right = right;
}
VT_AVX512 inline void NextRawRows64(RawRows64& w, const BilinearRow<uint8_t>& r, int x, __m512i nextLeft) {
  NextRaw64(w.up, r.up + x, nextLeft);
  NextRaw64(w.row, r.mid + x, nextLeft);
  NextRaw64(w.dn, r.dn + x, nextLeft);
}

// The channels of the 64-pixel steps of row `r` from x0 while a whole step
// fits before x1, each to put(x, channels); after the first step each raw
// row costs one load a step. Returns where the steps stopped.
template <typename Put>
VT_AVX512 inline __attribute__((always_inline)) int Steps64(const BilinearRow<uint8_t>& r, int x0, int x1,
                                                            const Put& put) {
  const __mmask64 rb = RbSites(r.q);
  const __m512i nextLeft = _mm512_load_si512(kNextLeftBytes.index);
  int x = x0;
  if (x + 64 > x1) return x;
  RawRows64 raw = LoadRawRows64(r, x);
  for (;;) {
    put(x, ChannelsVbmi(raw, rb));
    x += 64;
    if (x + 64 > x1) return x;
    NextRawRows64(raw, r, x, nextLeft);
  }
}

template <typename T>
VT_AVX512 inline __attribute__((always_inline)) void ChannelsVbmi(const BilinearRow<T>& r, int x, __mmask32 rb,
                                                                  __m512i packed[3]) {
  constexpr bool kByte = sizeof(T) == 1;
  constexpr int kHalves = kByte ? 2 : 1;
  const uint8_t k = r.k;
  const __m512i zero = _mm512_setzero_si512();
  const T *u = r.up + x, *c = r.mid + x, *d = r.dn + x;
  const __m512i in[9] = {_mm512_loadu_si512(u - 1), _mm512_loadu_si512(u), _mm512_loadu_si512(u + 1),
                         _mm512_loadu_si512(c - 1), _mm512_loadu_si512(c), _mm512_loadu_si512(c + 1),
                         _mm512_loadu_si512(d - 1), _mm512_loadu_si512(d), _mm512_loadu_si512(d + 1)};
  __m512i ch[kHalves][3];
  for (int h = 0; h < kHalves; ++h) {
    __m512i w[9];
    for (int i = 0; i < 9; ++i)
      w[i] = !kByte ? in[i] : h ? _mm512_unpackhi_epi8(in[i], zero) : _mm512_unpacklo_epi8(in[i], zero);
    const __m512i &ul = w[0], &u0 = w[1], &ur = w[2], &cl = w[3], &c0 = w[4], &cr = w[5], &dl = w[6], &d0 = w[7],
                  &dr = w[8];
    // Red-or-blue sites take the second value, green sites the first.
    ch[h][k] = _mm512_mask_blend_epi16(rb, Mean2x32<!kByte>(cl, cr), c0);
    ch[h][1] = _mm512_mask_blend_epi16(rb, Mean2x32<!kByte>(c0, ul), Mean4x32<!kByte>(u0, d0, cl, cr));
    ch[h][2 - k] = _mm512_mask_blend_epi16(rb, Mean2x32<!kByte>(u0, d0), Mean4x32<!kByte>(ul, ur, dl, dr));
  }
  // The packs undo the unpacks lane for lane: pixel order again.
  for (int i = 0; i < 3; ++i) packed[i] = kByte ? _mm512_packus_epi16(ch[0][i], ch[kHalves - 1][i]) : ch[0][i];
}

// 8-bit pixels interleaved: the row's red-or-blue channel K is fixed, so
// the channel vectors go to the permutes straight from registers. After the
// first step each raw row costs one load a step, as in the channel rows.
template <int K, bool Stream>
VT_AVX512 size_t RowBytesVbmi(const BilinearRow<uint8_t>& row, int x0, int x1) {
  const BilinearRow<uint8_t> r = row;  // a copy the stores cannot reach: its pointers stay in registers
  const auto& t = kInterleaveBytes;
  const __m512i pair0 = _mm512_load_si512(t.pair[0]), pair1 = _mm512_load_si512(t.pair[1]),
                pair2 = _mm512_load_si512(t.pair[2]);
  const __m512i third0 = _mm512_load_si512(t.third[0]), third1 = _mm512_load_si512(t.third[1]),
                third2 = _mm512_load_si512(t.third[2]);
  const int x = Steps64(r, x0, x1, [&](int at, const Channels64& ch) VT_AVX512 {
    const __m512i c0 = K == 0 ? ch.own : ch.other, c2 = K == 0 ? ch.other : ch.own;
    uint8_t* o = r.out + size_t(at) * 3;
    vec::Put<Stream>(
        o, _mm512_mask_permutexvar_epi8(_mm512_permutex2var_epi8(c0, pair0, ch.green), t.thirdMask[0], third0, c2));
    vec::Put<Stream>(o + 64, _mm512_mask_permutexvar_epi8(_mm512_permutex2var_epi8(c0, pair1, ch.green), t.thirdMask[1],
                                                          third1, c2));
    vec::Put<Stream>(o + 128, _mm512_mask_permutexvar_epi8(_mm512_permutex2var_epi8(c0, pair2, ch.green),
                                                           t.thirdMask[2], third2, c2));
  });
  return size_t(x - x0);
}

// 64 pixels of 8-bit samples or 32 of 16-bit samples per step into 3-sample
// pixels, the channels interleaved by permutes. Stream: the output of x0 is
// 64-byte aligned and goes past the caches.
template <typename T, bool Stream = false>
VT_AVX512 size_t RowBodyVbmi(const BilinearRow<T>& r, int x0, int x1) {
  if constexpr (sizeof(T) == 1) {
    return r.k == 0 ? RowBytesVbmi<0, Stream>(r, x0, x1) : RowBytesVbmi<2, Stream>(r, x0, x1);
  } else {
    constexpr int kStep = 32;
    const auto& interleave = kInterleaveWords;
    const __mmask32 rb = r.q ? 0xAAAAAAAAu : 0x55555555u;
    __m512i pair[3], third[3];
    for (int v = 0; v < 3; ++v) {
      pair[v] = _mm512_load_si512(interleave.pair[v]);
      third[v] = _mm512_load_si512(interleave.third[v]);
    }
    int x = x0;
    for (; x + kStep <= x1; x += kStep) {
      __m512i packed[3];
      ChannelsVbmi(r, x, rb, packed);
      T* o = r.out + size_t(x) * 3;
      for (int v = 0; v < 3; ++v) {
        const __m512i two = _mm512_permutex2var_epi16(packed[0], pair[v], packed[1]);
        vec::Put<Stream>(o + kStep * v,
                         _mm512_mask_permutexvar_epi16(two, __mmask32(interleave.thirdMask[v]), third[v], packed[2]));
      }
    }
    return size_t(x - x0);
  }
}

// The same pixels of 8-bit samples as separate channel rows: channel c of
// pixel x0 + i at planes[c][i].
VT_AVX512 size_t RowPlanesVbmi(const BilinearRow<uint8_t>& row, int x0, int x1, uint8_t* const planes[3]) {
  const BilinearRow<uint8_t> r = row;  // a copy the stores cannot reach: its pointers stay in registers
  uint8_t *own = planes[r.k], *green = planes[1], *other = planes[2 - r.k];
  const auto put = [&](int at, const Channels64& ch) VT_AVX512 {
    const size_t i = size_t(at - x0);
    _mm512_storeu_si512(own + i, ch.own);
    _mm512_storeu_si512(green + i, ch.green);
    _mm512_storeu_si512(other + i, ch.other);
  };
  const int x = Steps64(r, x0, x1, put);
  if (x == x0 || x == x1) return size_t(x - x0);
  // The rest in one step that ends at x1 and overlaps the one before: its
  // start stays even, and the pixels done twice come out the same.
  put(x1 - 64, ChannelsVbmi(LoadRawRows64(r, x1 - 64), RbSites(r.q)));
  return size_t(x1 - x0);
}

template <typename T>
using Body = size_t (*)(const BilinearRow<T>&, int, int);

// 8-bit samples in byte lanes, 16-bit ones in 16-bit lanes.
template <typename T>
Body<T> Avx2Body() {
  if constexpr (sizeof(T) == 1)
    return RowBodyBytesAvx2<false>;
  else
    return RowBodyWideAvx2<T>;
}

// Every body's pixels come out as the scalar rule's; 3-sample pixels take
// the permute body where the processor has it.
template <typename T>
Body<T> BodyFor(SimdLevel level, uint8_t channels) {
  if (level == SimdLevel::kScalar) return nullptr;
  if (level == SimdLevel::kSse2) return RowBodySse2<T>;
  if (level != SimdLevel::kAvx2) return RowBodySsse3<T>;
  if (channels == 3 && vec::HasBytePermute()) return RowBodyVbmi<T>;
  return Avx2Body<T>();
}

// The AVX2 body past the caches from the first pixel whose output is 16-byte
// aligned (an even one, within eight pairs, where the row's alignment
// allows); the pixels before it go to the 128-bit body and the scalar rule.
template <typename T>
size_t RunStreamedAvx2(const BilinearRow<T>& r, int x0, int x1) {
  int start = x0;  // stays even: the bodies' lane parity
  const auto aligned = [&r](int x) { return (reinterpret_cast<uintptr_t>(r.out + size_t(x) * 3) & 15) == 0; };
  while (start < x1 && start < x0 + 16 && !aligned(start)) start += 2;
  if (start >= x1 || !aligned(start)) return Avx2Body<T>()(r, x0, x1);
  int x = x0;
  if (start > x0) {
    x += int(RowBodyShuffleAvx2<T>(r, x0, start));
    for (; x < start; ++x) BilinearPixel(r, x);
  }
  if constexpr (sizeof(T) == 1)
    return size_t(x - x0) + RowBodyBytesAvx2<true>(r, x, x1);
  else
    return size_t(x - x0) + RowBodyWideAvx2<T, true>(r, x, x1);
}

// The permute body leaves up to 63 pixels of a row; the 16- or 8-pixel body
// takes what it can of them before the scalar loop. With `stream` the
// permute body starts at the first pixel whose output is 64-byte aligned
// and writes past the caches; the pixels before it go as the tail does.
template <typename T>
size_t RunBodies(Body<T> body, const BilinearRow<T>& r, int x0, int x1, bool stream) {
  if (body == Avx2Body<T>() && stream && r.channels == 3) return RunStreamedAvx2(r, x0, x1);
  if (body != RowBodyVbmi<T>) return body(r, x0, x1);
  int start = x0;  // stays even: the bodies' lane parity
  while (stream && start < x1 && (reinterpret_cast<uintptr_t>(r.out + size_t(start) * 3) & 63) != 0) start += 2;
  int x = x0;
  if (start > x0) {
    x += int(RowBodyShuffleAvx2<T>(r, x0, start));
    for (; x < start; ++x) BilinearPixel(r, x);
  }
  if (x < x1) x += int(stream ? RowBodyVbmi<T, true>(r, x, x1) : RowBodyVbmi<T>(r, x, x1));
  x += int(RowBodyShuffleAvx2<T>(r, x, x1));
  return size_t(x - x0);
}

// Pairs of rows and columns from 2 on: with an odd size the last pair
// reaches row or column size - 2, over the border fill.
inline int InteriorRows(int height) { return 2 * (((height - 5) >> 1) + 1); }

// Strips for the rows [first, first + count) where the AVX2 body would take
// them row by row: 3-sample pixels not streamed, rows whose red-or-blue
// channel alternates 0 and 2 with its column parity (every Bayer site table
// does). Returns the columns done in each row from column 2.
template <typename T>
int RunStrips(Body<T> body, const BayerFrame<T>& f, int first, int count, int x1, bool stream) {
  if (body != Avx2Body<T>() || stream || f.channels != 3) return 0;
  const BilinearRow<T> a = RowOf(f, first);
  if (count > 1) {
    const BilinearRow<T> b = RowOf(f, first + 1);
    if (b.k != 2 - a.k || b.q != 1 - a.q) return 0;
  }
  if (a.k == 0) return StripsAvx2<T, 0>(f, first, first + count, 2, x1);
  if (a.k == 2) return StripsAvx2<T, 2>(f, first, first + count, 2, x1);
  return 0;
}

// `stream`: the rows go past the caches where a body can (for a frame
// larger than they hold, whose rows are not read again soon).
template <typename T>
void InteriorRowsAt(SimdLevel level, const BayerFrame<T>& f, int first, int count, bool stream) {
  const int x1 = 2 + 2 * (((f.width - 5) >> 1) + 1);
  const Body<T> body = BodyFor<T>(level, f.channels);
  const int stripped = 2 + (body ? RunStrips(body, f, first, count, x1, stream) : 0);
  for (int y = first; y < first + count; ++y) {
    const BilinearRow<T> r = RowOf(f, y);
    int x = stripped;
    if (body) x += int(RunBodies(body, r, x, x1, stream));
    for (; x < x1; ++x) BilinearPixel(r, x);
  }
  if (stream) _mm_sfence();  // the streamed rows are seen before the band counts as done
}

}  // namespace

template <typename T>
void DemosaicBilinearAt(SimdLevel level, const BayerFrame<T>& f, const RowBands& bands) {
  DemosaicBorder(f);
  if (f.width < 5 || f.height < 5) return;
  const bool stream = f.Pitch() * sizeof(T) * size_t(f.height) >= (size_t(16) << 20);
  RunRows(bands, 2, InteriorRows(f.height),
          [&](int first, int count) { InteriorRowsAt(level, f, first, count, stream); });
}

template <typename T>
void DemosaicBilinearOutputRows(SimdLevel level, const BayerFrame<T>& f, int first, int count) {
  if (count <= 0) return;
  // Output row r holds image row r top-down, else row height - 1 - r.
  int y0 = f.topDown ? first : f.height - first - count;
  int y1 = y0 + count;
  // The border first: with an odd size the interior's last pair of rows or
  // columns goes over it.
  DemosaicBorderRows(f, y0, count);
  if (f.width < 5 || f.height < 5) return;
  y0 = std::max(y0, 2);
  y1 = std::min(y1, 2 + InteriorRows(f.height));
  if (y0 < y1) InteriorRowsAt(level, f, y0, y1 - y0, false);
}

size_t DemosaicBilinearRowPlanes(SimdLevel level, const BayerFrame<uint8_t>& f, int y, uint8_t* const planes[3]) {
  if (level != SimdLevel::kAvx2 || f.channels != 3 || !vec::HasBytePermute()) return 0;
  if (f.width < 5 || y < 2 || y >= 2 + InteriorRows(f.height)) return 0;
  return RowPlanesVbmi(RowOf(f, y), 2, 2 + 2 * (((f.width - 5) >> 1) + 1), planes);
}

void DemosaicBilinearRowAfter(SimdLevel level, const BayerFrame<uint8_t>& f, int y, int x) {
  DemosaicBorderRows(f, y, 1);
  if (f.width < 5 || f.height < 5 || y < 2 || y >= 2 + InteriorRows(f.height)) return;
  const int x1 = 2 + 2 * (((f.width - 5) >> 1) + 1);
  const BilinearRow<uint8_t> r = RowOf(f, y);
  const Body<uint8_t> body = BodyFor<uint8_t>(level, f.channels);
  if (body) x += int(RunBodies(body, r, x, x1, false));
  for (; x < x1; ++x) BilinearPixel(r, x);
}

template <typename T>
void DemosaicBilinear(const BayerFrame<T>& f, const RowBands& bands) {
  DemosaicBilinearAt(LibrarySimd(), f, bands);
}

template void DemosaicBilinear<uint8_t>(const BayerFrame<uint8_t>&, const RowBands&);
template void DemosaicBilinear<uint16_t>(const BayerFrame<uint16_t>&, const RowBands&);
template void DemosaicBilinearAt<uint8_t>(SimdLevel, const BayerFrame<uint8_t>&, const RowBands&);
template void DemosaicBilinearAt<uint16_t>(SimdLevel, const BayerFrame<uint16_t>&, const RowBands&);
template void DemosaicBilinearOutputRows<uint8_t>(SimdLevel, const BayerFrame<uint8_t>&, int, int);
template void DemosaicBilinearOutputRows<uint16_t>(SimdLevel, const BayerFrame<uint16_t>&, int, int);

}  // namespace vantrel::pl
