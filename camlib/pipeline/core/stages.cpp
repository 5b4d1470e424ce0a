/*
 * Runs the per-sample image stages in place on 8-bit and 16-bit data: black level subtraction,
 * table look-ups and vignetting correction. Bayer stages walk rows exactly width samples apart and
 * choose a colour by row and column parity, while interleaved stages step by spp along padded
 * rows. The stages that take a SimdLevel let a vector kernel do the start of a row and report how
 * far it got, and a scalar loop finishes the rest. Bayer forms are checked against their tables
 * beforehand, so that ApplyBayerTablesAt can replace look-ups with arithmetic where the check
 * passed.
 */
#include "pipeline/core/stages.h"

#include <cstring>

#include "pipeline/core/convert.h"
#include "pipeline/kernels/simd.h"
#include "pipeline/kernels/vec.h"
#include "pipeline/kernels/vignet_vec.h"

namespace vantrel::pl {
namespace {

// [pattern][row & 1][column & 1] -> colour.
constexpr uint8_t kBayerSites[4][2][2] = {
    {{1, 0}, {2, 1}},  // G R / B G
    {{0, 1}, {1, 2}},  // R G / G B
    {{2, 1}, {1, 0}},  // B G / G R
    {{1, 2}, {0, 1}},  // G B / R G
};

// Calls fn with the sample and its colour index (0 red, 1 green, 2 blue) and stores the result in
// place. Rows have no padding, and the frame must start on an even row of the pattern.
template <typename T, typename Fn>
void ForEachBayerSite(T* frame, int width, int height, uint8_t pattern, Fn fn) {
  for (int r = 0; r < height; ++r) {
    T* row = frame + size_t(r) * width;
    // Two colours cover a whole row, so the table is consulted once per row. Pattern 0 on row 1
    // gives {2, 1}: blue in even columns, green in odd ones.
    const uint8_t* colours = kBayerSites[pattern & 3][r & 1];
    for (int c = 0; c < width; ++c) row[c] = fn(row[c], colours[c & 1]);
  }
}

// Calls fn with a pointer to the first sample of each pixel and the pixel's index in an unpadded
// image. fn must stay within spp samples.
template <typename T, typename Fn>
void ForEachPixel(T* image, int width, int height, uint8_t spp, Fn fn) {
  // This has to come before the cast to size_t, where a negative width would become a huge pitch.
  if (width <= 0 || height <= 0) return;
  const size_t pitch = PaddedPitch<T>(size_t(width) * spp);
  for (int r = 0; r < height; ++r) {
    T* p = image + r * pitch;
    for (int c = 0; c < width; ++c, p += spp) fn(p, size_t(r) * width + c);
  }
}

// The comparison comes first because the subtraction is unsigned and would wrap. With offset 16, a
// sample of 20 gives 4 and a sample of 10 gives 0.
template <typename T>
T SubFloor(T v, uint32_t o) {
  return v > o ? static_cast<T>(v - o) : 0;
}

// For 8-bit samples only the low byte of the offset counts, so 0x0110 subtracts 16.
template <typename T>
uint32_t OffsetOf(uint16_t o) {
  return sizeof(T) == 1 ? (o & 0xFFu) : o;
}

}  // namespace

int BayerColour(uint8_t pattern, uint32_t row, uint32_t column) {
  return kBayerSites[pattern & 3][row & 1][column & 1];
}

// Offsets are in red, green, blue order, and both green sites of the pattern share offsets[1].
template <typename T>
void SubtractBlackBayer(T* frame, int width, int height, uint8_t pattern, const uint16_t offsets[3]) {
  ForEachBayerSite(frame, width, height, pattern,
                   [&](T v, int colour) { return SubFloor(v, OffsetOf<T>(offsets[colour])); });
}

// Swapping the outer offsets once up front keeps the bgr test out of the pixel loop. Three samples
// are written per pixel, so spp must be at least 3; a fourth sample is left alone.
template <typename T>
void SubtractBlackColor(T* image, int width, int height, const uint16_t offsets[3], uint8_t spp, bool bgr) {
  const uint32_t o0 = OffsetOf<T>(offsets[bgr ? 2 : 0]), o1 = OffsetOf<T>(offsets[1]),
                 o2 = OffsetOf<T>(offsets[bgr ? 0 : 2]);
  ForEachPixel(image, width, height, spp, [&](T* p, size_t) {
    p[0] = SubFloor(p[0], o0);
    p[1] = SubFloor(p[1], o1);
    p[2] = SubFloor(p[2], o2);
  });
}

template <typename T>
void ApplyChannelLutBayer(T* frame, int width, int height, uint8_t pattern, const LutRef<T> rgb[3]) {
  ForEachBayerSite(frame, width, height, pattern, [&](T v, int colour) { return rgb[colour](v); });
}

// Tables come in red, green, blue order whatever the image order, and bgr swaps only the outer
// two. As above, spp must be at least 3.
template <typename T>
void ApplyChannelLut3(T* image, int width, int height, const LutRef<T> rgb[3], uint8_t spp, bool bgr) {
  const LutRef<T>& t0 = rgb[bgr ? 2 : 0];
  const LutRef<T>& t2 = rgb[bgr ? 0 : 2];
  ForEachPixel(image, width, height, spp, [&](T* p, size_t) {
    p[0] = t0(p[0]);
    p[1] = rgb[1](p[1]);
    p[2] = t2(p[2]);
  });
}

// Only the first sample is looked up and its result is copied to the next two, so a pixel with
// unequal samples comes out grey. A single-sample image works too, and a fourth sample is not
// touched.
template <typename T>
void ApplyGreyLut(T* image, int width, int height, LutRef<T> table, uint8_t spp) {
  ForEachPixel(image, width, height, spp, [&](T* p, size_t) {
    const T g = table(p[0]);
    p[0] = g;
    if (spp >= 3) p[1] = p[2] = g;
  });
}

// One table serves all three channels, so sample order does not matter. spp must be at least 3.
template <typename T>
void ApplyCommonLut(T* image, int width, int height, LutRef<T> table, uint8_t spp) {
  ForEachPixel(image, width, height, spp, [&](T* p, size_t) {
    for (int k = 0; k < 3; ++k) p[k] = table(p[k]);
  });
}

// distance holds one index into gain per pixel, in rows of width entries without the image's
// padding. distance16 is optional and is read only by the VBMI kernel, in place of distance.
// Missing maps or fewer than three samples a pixel leave the image unchanged.
template <typename T>
void ApplyVignetAt(SimdLevel level, T* image, int width, int height, const int32_t* distance, const double* gain,
                   uint8_t depth, uint8_t spp, bool bgr, const uint16_t* distance16) {
  if (!distance || !gain || spp < 3 || width <= 0 || height <= 0) return;
  const uint32_t max = SampleMax<T>(depth);
  const size_t pitch = PaddedPitch<T>(size_t(width) * spp);
  const bool avx2 = level >= SimdLevel::kAvx2, avx512 = avx2 && vec::HasBytePermute();
  const int ri = bgr ? 2 : 0, bi = 2 - ri;  // samples holding red and blue
  for (int y = 0; y < height; ++y) {
    T* row = image + size_t(y) * pitch;
    const int32_t* d = distance + size_t(y) * width;
    size_t x = 0;
    // The kernels run in turn, each continuing at pixel x where the last stopped. Image offsets
    // are x * spp but map offsets are just x, as the maps have one entry per pixel.
    if (avx512)
      x = distance16 ? vec::VignetVbmi(row, size_t(width), distance16 + size_t(y) * width, gain, max, spp, bgr)
                     : vec::VignetVbmi(row, size_t(width), d, gain, max, spp, bgr);
    if (avx2) x += vec::Vignet(row + x * spp, size_t(width) - x, d + x, gain, max, spp, bgr);
    for (T* p = row + x * spp; x < size_t(width); ++x, p += spp) {
      const double k = gain[d[x]];
      // All three inputs are read before any output is written, because each result depends on all
      // of them.
      const double r = p[ri], g = p[1], b = p[bi];
      // The k terms use the same brightness weights in all three channels, so a gain adds nearly
      // the same amount to each and colour differences hold. At k = 1 a pixel stays almost as it
      // was. Grey 100 at k = 2 gives a red of about 218.6 before the limit to max.
      const double r2 = (0.29901792 * k + 0.70096) * r + (0.58697404 * k - 0.58701) * g +
                        (0.11399476 * k - 0.11395) * b + 18.6304 * k - 18.634;
      const double g2 = (0.29901792 * k - 0.299) * r + (0.58697404 * k + 0.41304) * g + (0.11399476 * k - 0.11403) * b +
                        18.6304 * k - 18.639;
      const double b2 = (0.29901792 * k - 0.29895) * r + (0.58697404 * k - 0.58701) * g +
                        (0.11399476 * k + 0.88595) * b + 18.6304 * k - 18.635;
      p[ri] = static_cast<T>(ClampTrunc(r2, max));
      p[1] = static_cast<T>(ClampTrunc(g2, max));
      p[bi] = static_cast<T>(ClampTrunc(b2, max));
    }
  }
}

template <typename T>
void ApplyVignet(T* image, int width, int height, const int32_t* distance, const double* gain, uint8_t depth,
                 uint8_t spp, bool bgr) {
  ApplyVignetAt(SimdLevel::kScalar, image, width, height, distance, gain, depth, spp, bgr);
}

namespace {

// A 16-bit Bayer row from an even column, eight samples a step: each four
// read as one 64-bit word, so that the pass makes two loads of the row
// where one a sample would take eight (the look-ups are the same). The
// results go back a sample at a time: combining them into words again
// would cost more shifts than the stores it saves. Returns the samples
// done.
size_t BayerTablesWords16(uint16_t* row, size_t n, const uint16_t* even, const uint16_t* odd) {
  size_t i = 0;
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  // Relies on the first sample sitting in the lowest 16 bits of the word. On other byte orders the
  // loop is left out, 0 is returned and the caller's scalar loop does the whole row.
  for (; i + 8 <= n; i += 8) {
    uint64_t w[2];
    // memcpy lets the row start at any sample without breaking alignment or aliasing rules. The
    // words are copies, so writing results back cannot disturb samples still to be looked up.
    std::memcpy(w, row + i, sizeof w);
    for (int k = 0; k < 2; ++k) {
      uint16_t* o = row + i + 4 * k;
      o[0] = even[uint16_t(w[k])];
      o[1] = odd[uint16_t(w[k] >> 16)];
      o[2] = even[uint16_t(w[k] >> 32)];
      o[3] = odd[uint16_t(w[k] >> 48)];
    }
  }
#endif
  return i;
}

// A row takes the arithmetic where both its colours have forms and one at
// most scales: two products a sample cost about as much as the look-ups.
bool FormsFit(const BayerForm* forms, const uint8_t colours[2]) {
  if (!forms) return false;
  const BayerForm &even = forms[colours[0]], &odd = forms[colours[1]];
  return even.agrees && odd.agrees && (even.factor == 1.0 || odd.factor == 1.0);
}

// An 8-bit row whose colours are both black level alone (CheckBayerForm8).
bool OffsetsFit(const BayerForm* forms, const uint8_t colours[2]) {
  if (!forms) return false;
  const BayerForm &even = forms[colours[0]], &odd = forms[colours[1]];
  // 256 means every entry of the 8-bit table was checked and matched.
  return even.agrees == 256 && odd.agrees == 256;
}

}  // namespace

// Below AVX2 agrees becomes 0, which makes FormsFit refuse the arithmetic and keeps the row on
// look-ups.
void CheckBayerForm(SimdLevel level, const uint16_t* table, BayerForm& form) {
  form.agrees = level >= SimdLevel::kAvx2 ? vec::BayerFormAgrees16Avx2(table, form) : 0;
}

// The caller sets form.offset beforehand; the other fields are filled in here. With offset 16 the
// table must hold 0 at 10 and 4 at 20, and a single differing entry leaves agrees at 0.
void CheckBayerForm8(const uint8_t* table, BayerForm& form) {
  form.factor = 1.0;
  form.max = 255;
  form.agrees = 0;
  // ApplyBayerTablesAt narrows the offset to uint8_t, so a larger one must not pass.
  if (form.offset > 255) return;
  for (uint32_t v = 0; v < 256; ++v)
    if (table[v] != (v > form.offset ? v - form.offset : 0)) return;
  form.agrees = 256;
}

// rows may be a band of a larger frame, and firstRow is the band's position in it, which keeps the
// colour pattern in step. A band starting at row 5 begins with the pattern's odd row. tables and
// forms are indexed by colour, and null forms means look-ups only.
template <typename T>
void ApplyBayerTablesAt(SimdLevel level, T* rows, int width, int height, uint8_t pattern, uint32_t firstRow,
                        const T* const tables[3], const BayerForm* forms) {
  bool permute = false, shuffle = false;
  // The three tables laid out for the AVX2 look-ups, where a row is long
  // enough to repay laying them out.
  alignas(32) uint8_t pieces[3][512];
  if constexpr (sizeof(T) == 1) {
    permute = level >= SimdLevel::kAvx2 && vec::HasBytePermute();
    shuffle = !permute && level >= SimdLevel::kAvx2 && width >= 256;
    if (shuffle)
      for (int k = 0; k < 3; ++k) vec::Lut256Pieces(tables[k], pieces[k]);
  }
  for (int r = 0; r < height; ++r) {
    T* row = rows + size_t(r) * width;
    const uint8_t* colours = kBayerSites[pattern & 3][(firstRow + uint32_t(r)) & 1];
    const T *even = tables[colours[0]], *odd = tables[colours[1]];
    int c = 0;
    if constexpr (sizeof(T) == 1) {
      // Plain subtraction is tried first, then the byte permute, then the AVX2 shuffle. With none
      // of them c stays 0 and the scalar loop does the full row.
      if (level >= SimdLevel::kAvx2 && OffsetsFit(forms, colours))
        c = int(vec::BayerOffsets8Avx2(row, size_t(width), uint8_t(forms[colours[0]].offset),
                                       uint8_t(forms[colours[1]].offset)));
      else if (permute && width > 0)
        c = int(vec::BayerTables8Vbmi(row, size_t(width), even, odd));
      else if (shuffle)
        c = int(vec::BayerTables8Avx2(row, size_t(width), pieces[colours[0]], pieces[colours[1]]));
    } else if (level > SimdLevel::kScalar) {
      if (level >= SimdLevel::kAvx2 && FormsFit(forms, colours))
        c = int(vec::BayerForms16Avx2(row, size_t(width), forms[colours[0]], forms[colours[1]], even, odd));
      // From an even column (the forms go 16 samples a step).
      c += int(BayerTablesWords16(row + c, size_t(width - c), even, odd));
    }
    // c has to be even here, since row[c] goes through the even column's table. A kernel that
    // stopped at an odd column short of the end would swap the two colours for the rest of the
    // row.
    for (; c + 1 < width; c += 2) {
      row[c] = even[row[c]];
      row[c + 1] = odd[row[c + 1]];
    }
    // An odd width leaves one sample, and it is in an even column: width 5 does columns 0 to 3 in
    // pairs, then column 4.
    if (c < width) row[c] = even[row[c]];
  }
}

template <typename T>
void ApplyBayerTables(T* rows, int width, int height, uint8_t pattern, uint32_t firstRow, const T* const tables[3]) {
  ApplyBayerTablesAt(SimdLevel::kScalar, rows, width, height, pattern, firstRow, tables);
}

// Only these two sample types can be linked from elsewhere, and a new stage template needs its own
// line here.
#define VANTREL_STAGES(T)                                                                                        \
  template void SubtractBlackBayer<T>(T*, int, int, uint8_t, const uint16_t[3]);                                 \
  template void SubtractBlackColor<T>(T*, int, int, const uint16_t[3], uint8_t, bool);                           \
  template void ApplyChannelLutBayer<T>(T*, int, int, uint8_t, const LutRef<T>[3]);                              \
  template void ApplyChannelLut3<T>(T*, int, int, const LutRef<T>[3], uint8_t, bool);                            \
  template void ApplyGreyLut<T>(T*, int, int, LutRef<T>, uint8_t);                                               \
  template void ApplyCommonLut<T>(T*, int, int, LutRef<T>, uint8_t);                                             \
  template void ApplyVignet<T>(T*, int, int, const int32_t*, const double*, uint8_t, uint8_t, bool);             \
  template void ApplyVignetAt<T>(SimdLevel, T*, int, int, const int32_t*, const double*, uint8_t, uint8_t, bool, \
                                 const uint16_t*);                                                               \
  template void ApplyBayerTables<T>(T*, int, int, uint8_t, uint32_t, const T* const[3]);                         \
  template void ApplyBayerTablesAt<T>(SimdLevel, T*, int, int, uint8_t, uint32_t, const T* const[3], const BayerForm*);
VANTREL_STAGES(uint8_t)
VANTREL_STAGES(uint16_t)
#undef VANTREL_STAGES

}  // namespace vantrel::pl
