// One pass over a band of an 8-bit colour image for the colour stages that
// end in one table per channel: vignetting, the hue/saturation and colour
// matrix, and the tables folded after it (tone, level range, curve). The
// vector body computes vignetting in single precision and falls back to the
// double rule for any group of pixels whose truncated result it cannot
// certify, so every sample equals what the separate stages store.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "pipeline/kernels/color_output.h"
#include "pipeline/kernels/demosaic.h"
#include "pipeline/kernels/simd.h"

namespace vantrel::pl {

struct FusedColour {
  bool usable = false;  // the vector pass applies to this frame
  bool matrix = false;  // the matrix runs before the tables (else the tables alone)
  bool bgr = false;
  // Sixteen pixels a step with AVX-512, the tables as 64-byte permutes
  // (processors with VBMI), instead of eight with byte look-ups.
  bool bytePermute = false;
  // The eight-pixel body pairs its single-precision multiplies and adds
  // (processors with FMA); the same samples either way.
  bool fma = false;
  // 16-bit frames: the stage order hands vignetting to this pass. Not where
  // the processor has VBMI: there vignetting keeps its own 512-bit pass.
  bool vignetInside = false;
  // 16-bit frames: every product of a sample above the maximum is 0 (the
  // tables are filled up to the maximum and were zero beyond), so without
  // vignetting the matrix takes such a sample as 0 instead of leaving its
  // group to the plain rule.
  bool straysZero = false;
  uint8_t spp = 3;
  int32_t coef[9] = {};  // product per unit sample, output colour-major
  const double* gain = nullptr;
  std::vector<float> gainM1;  // each vignetting gain less one (see vignet_single_avx2.h)
  std::vector<uint8_t> post;  // R, G, B tables of 256 entries and 4 spare bytes
  // The R, G, B tables as sixteen 16-byte pieces each, every piece twice
  // over (32 bytes), for vector look-ups.
  std::vector<uint8_t> pieces;
  // 64 three-sample pixels as gains that clamp every sample at 255 leave
  // them (255 through the matrix and the tables), in sample order.
  std::vector<uint8_t> saturated;
};

// Usable with AVX2 when the product tables are exact multiples of their
// first entry (so a multiply replaces the look-up) whose sums stay in 32
// bits; `gain` (count entries, may be null) is the vignetting gain table.
FusedColour PlanFusedColour(SimdLevel level, const ColorOutput<uint8_t>& c, const uint8_t* const post[3],
                            const double* gain, size_t count);
// The same plan into `f`, whose buffers are kept: a frame after the first
// allocates nothing.
void PlanFusedColourInto(FusedColour& f, SimdLevel level, const ColorOutput<uint8_t>& c, const uint8_t* const post[3],
                         const double* gain, size_t count);
// ApplyVignet (when `distance` is given, one entry per pixel, rows of
// c.width) then ApplyColorOutputThrough(c, post) over the band of c.
// `distance16`, when given, holds the same distances in 16 bits for the
// sixteen-pixel steps.
void ApplyFusedColour(const FusedColour& f, const ColorOutput<uint8_t>& c, const uint8_t* const post[3],
                      const int32_t* distance, const uint16_t* distance16 = nullptr);

// Output rows [first, first + c.rows) of the 8-bit bilinear demosaic of
// `frame` (which c.first holds from output row `first`) through
// ApplyFusedColour, a row at a time: where the processor's vector forms
// allow, the demosaic hands a row's pixels to the colour pass as separate
// channel rows in `planes` (3 * frame.width bytes), and the pixels are
// stored once, in their final colours; with `stream` past the caches (for
// rows nothing reads soon after). The same samples as
// DemosaicBilinearOutputRows followed by ApplyFusedColour. `distance` and
// `distance16` (may be null) start at output row `first`.
void DemosaicFusedColourRows(SimdLevel level, const BayerFrame<uint8_t>& frame, int first, const FusedColour& f,
                             const ColorOutput<uint8_t>& c, const uint8_t* const post[3], const int32_t* distance,
                             const uint16_t* distance16, uint8_t* planes, bool stream);
// True when DemosaicFusedColourRows hands pixels over as channel rows for
// this frame and pass (else it only runs the two in turn, row by row).
bool FusesDemosaicRows(SimdLevel level, const BayerFrame<uint8_t>& frame, const FusedColour& f);

// 16-bit samples: vignetting, the matrix and the tables after it in one
// vector pass. Usable with AVX2 when the rendering runs the matrix and its
// product tables are exact multiples up to the sample maximum whose sums
// stay in 32 bits, or when a camera's board does the colour work and the
// host's tables (of every 16-bit value) are all; then every sample equals
// what ApplyVignet and ApplyColorOutputThrough store in turn, without the
// nine large table look-ups.
// `gain` (count entries, may be null) is the vignetting gain table the
// frames will pass; the plan keeps each gain less one for the vector body.
// `zeroFrom`: every product table is known to hold 0 from that entry on, so
// the plan reads no entry there.
FusedColour PlanFusedColour16(SimdLevel level, const ColorOutput<uint16_t>& c, const double* gain = nullptr,
                              size_t count = 0, size_t zeroFrom = SIZE_MAX);
// The same plan into `f`, whose buffers are kept.
void PlanFusedColour16Into(FusedColour& f, SimdLevel level, const ColorOutput<uint16_t>& c, const double* gain,
                           size_t count, size_t zeroFrom = SIZE_MAX);
// ApplyVignet (when `distance` is given, one entry per pixel, rows of
// c.width, with `gain`) then ApplyColorOutputThrough(c, post), in that
// vector pass when `f` (from PlanFusedColour16) is usable. 8-bit samples
// take their own fused pass above, so here they always take the plain one.
// `distance16`, when given, holds the same distances in 16 bits.
void ApplyColourThrough(const FusedColour& f, const ColorOutput<uint16_t>& c, const uint16_t* const post[3],
                        const int32_t* distance = nullptr, const double* gain = nullptr,
                        const uint16_t* distance16 = nullptr);
// ApplyColourThrough followed by the 16-to-8 conversion (a right shift by
// `shift`) and, with `negate`, the 8-bit negative, into `out` (rows of
// PaddedPitch8(c.width * 3)): for three-sample pixels where `f` is usable
// and vignetting goes inside it. `post8` holds each entry of `post` as
// those two steps leave it. The vector body writes the 8-bit samples
// straight from the tables; the groups it does not take go through the
// plain rule in c's 16-bit rows first, which are otherwise left as they
// were.
void ApplyColourThroughTo8(const FusedColour& f, const ColorOutput<uint16_t>& c, const uint16_t* const post[3],
                           const uint8_t* const post8[3], uint8_t* out, unsigned shift, bool negate,
                           const int32_t* distance = nullptr, const double* gain = nullptr,
                           const uint16_t* distance16 = nullptr);
inline void ApplyColourThrough(const FusedColour&, const ColorOutput<uint8_t>& c, const uint8_t* const post[3]) {
  ApplyColorOutputThrough(c, post);
}

namespace vec {
// Pixels done from the row's start; the caller finishes the row.
size_t FusedColourAvx2(uint8_t* row, size_t pixels, const int32_t* distance, const uint16_t* distance16,
                       const FusedColour& f);
// The AVX-512 VBMI body, sixteen pixels a step; only when HasBytePermute().
size_t FusedColourVbmi(uint8_t* row, size_t pixels, const int32_t* distance, const FusedColour& f);
size_t FusedColourVbmi(uint8_t* row, size_t pixels, const uint16_t* distance, const FusedColour& f);
// The same pass over a whole row from separate channel rows (channel c of
// pixel i at planes[c][i]) into three-sample pixels in `row`; with `stream`
// most of the row goes past the caches. Returns the pixels done: all, or
// none for a row under 64 pixels.
size_t FusedPlanesVbmi(const uint8_t* const planes[3], uint8_t* row, size_t pixels, const int32_t* distance,
                       const FusedColour& f, bool stream);
size_t FusedPlanesVbmi(const uint8_t* const planes[3], uint8_t* row, size_t pixels, const uint16_t* distance,
                       const FusedColour& f, bool stream);
size_t FusedColour16Avx2(uint16_t* row, size_t pixels, const FusedColour& f, const uint16_t* const post[3],
                         uint32_t max, const int32_t* distance, const double* gain, const uint16_t* distance16);
// The same into 8-bit rows through `post8` (three samples a pixel only).
size_t FusedColour16To8Avx2(uint16_t* row, uint8_t* out, size_t pixels, const FusedColour& f,
                            const uint8_t* const post8[3], uint32_t max, const int32_t* distance, const double* gain,
                            const uint16_t* distance16);
}  // namespace vec

}  // namespace vantrel::pl
