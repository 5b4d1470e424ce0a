// Small per-frame pixel stages: black level, per-channel and single table
// look-ups, and vignetting. T is uint8_t or uint16_t; colour images have
// 3 or 4 samples per pixel (`spp`) in rows padded to 4 bytes, raw frames
// are packed. Colours are named R, G, B; `bgr` says sample 0 holds blue.
//
// Table look-ups clamp the sample to `last` (the table's last index): in a
// 16-bit pipeline a sample may exceed 2^depth - 1 (zero padding moves the
// bits up, a stray value passes a stage), and must never read past a table.
#pragma once

#include <cstddef>
#include <cstdint>

#include "pipeline/kernels/simd.h"

namespace vantrel::pl {

// Colour (0 R, 1 G, 2 B) of the site at (row & 1, column & 1) of a Bayer
// pattern 0..3 (G R / B G, R G / G B, B G / G R, G B / R G).
int BayerColour(uint8_t pattern, uint32_t row, uint32_t column);

template <typename T>
struct LutRef {
  const T* table;
  uint32_t last;  // index of the table's last entry
  T operator()(uint32_t v) const { return table[v < last ? v : last]; }
};

template <typename T>
void SubtractBlackBayer(T* frame, int width, int height, uint8_t pattern, const uint16_t offsets[3]);
template <typename T>
void SubtractBlackColor(T* image, int width, int height, const uint16_t offsets[3], uint8_t spp, bool bgr);
template <typename T>
void ApplyChannelLutBayer(T* frame, int width, int height, uint8_t pattern, const LutRef<T> rgb[3]);
template <typename T>
void ApplyChannelLut3(T* image, int width, int height, const LutRef<T> rgb[3], uint8_t spp, bool bgr);
// spp 1: each sample; spp 3 or 4: samples 0..2 all become T[sample 0].
template <typename T>
void ApplyGreyLut(T* image, int width, int height, LutRef<T> table, uint8_t spp);
// Samples 0..2 each become T[own value].
template <typename T>
void ApplyCommonLut(T* image, int width, int height, LutRef<T> table, uint8_t spp);
// Luma scaled by gain[distance[pixel]], chroma kept; spp 3 or 4. Nothing
// without tables. `distance` has one entry per pixel, rows packed. Red and
// blue weigh differently in the luma, so `bgr` (red in sample 2) matters.
template <typename T>
void ApplyVignet(T* image, int width, int height, const int32_t* distance, const double* gain, uint8_t depth,
                 uint8_t spp, bool bgr);
// The same with the vector form `level` allows (the same samples result).
// `distance16`, when given, holds the same distances in 16 bits for the
// widest steps, half the memory.
template <typename T>
void ApplyVignetAt(SimdLevel level, T* image, int width, int height, const int32_t* distance, const double* gain,
                   uint8_t depth, uint8_t spp, bool bgr, const uint16_t* distance16 = nullptr);
// Rows of a packed Bayer frame whose first row is frame row `firstRow`: each
// site becomes tables[colour][site], tables covering every sample value.
// Several site stages in a row fold into one table per colour this way.
template <typename T>
void ApplyBayerTables(T* rows, int width, int height, uint8_t pattern, uint32_t firstRow, const T* const tables[3]);

// A 16-bit colour table as the arithmetic of black level and white balance:
// v maps to min(trunc(factor * max(v - offset, 0)), max), the product in
// double precision as the white-balance tables take it. The table and the
// form's vector arithmetic map samples 0 .. agrees - 1 alike (agrees 0: the
// form is not to be used).
struct BayerForm {
  uint16_t offset = 0, max = 0xFFFF;
  double factor = 1.0;
  uint32_t agrees = 0;
};
// form.agrees for a table of 65,536 entries, compared entry by entry with
// the arithmetic that ApplyBayerTablesAt takes at `level` (0 where it takes
// none).
void CheckBayerForm(SimdLevel level, const uint16_t* table, BayerForm& form);
// An 8-bit colour table as black level alone: form.agrees 256 where every
// entry v is v less form.offset (0 at and below it), else 0. Then a row
// whose colours both agree takes one saturating subtraction a sample
// instead of the look-ups (its factor is 1 and its maximum 255).
void CheckBayerForm8(const uint8_t* table, BayerForm& form);

// The same as ApplyBayerTables with the vector form `level` allows, the
// same samples resulting: 8-bit samples as a subtraction where `forms` (by
// colour, as CheckBayerForm8 left them) have both colours of a row, else by
// vector look-ups; 16-bit ones as arithmetic where `forms` (as
// CheckBayerForm left them) have both colours of a row and one of them at
// most scales.
template <typename T>
void ApplyBayerTablesAt(SimdLevel level, T* rows, int width, int height, uint8_t pattern, uint32_t firstRow,
                        const T* const tables[3], const BayerForm* forms = nullptr);

}  // namespace vantrel::pl
