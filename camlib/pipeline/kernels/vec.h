// Vector bodies of the whole-frame sample kernels. Each one works from the
// first sample on and returns how many samples it did; the caller's scalar
// loop finishes the run with the same rule, so every result matches the
// scalar rule sample for sample.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vantrel::pl {
struct BayerForm;
}  // namespace vantrel::pl

namespace vantrel::pl::vec {

// v = (v - k) modulo the sample width.
size_t SubWrap8Sse2(uint8_t* p, size_t n, uint8_t k);
size_t SubWrap8Avx2(uint8_t* p, size_t n, uint8_t k);
size_t SubWrap16Sse2(uint16_t* p, size_t n, uint16_t k);
size_t SubWrap16Avx2(uint16_t* p, size_t n, uint16_t k);
// v = v << s modulo 65536.
size_t Shl16Sse2(uint16_t* p, size_t n, unsigned s);
size_t Shl16Avx2(uint16_t* p, size_t n, unsigned s);
// v = (k - v) modulo the sample width (the negative image).
size_t RevSub8Sse2(uint8_t* p, size_t n, uint8_t k);
size_t RevSub8Avx2(uint8_t* p, size_t n, uint8_t k);
size_t RevSub16Sse2(uint16_t* p, size_t n, uint16_t k);
size_t RevSub16Avx2(uint16_t* p, size_t n, uint16_t k);
// v = v > k ? v - k : 0.
size_t SubSat8Sse2(uint8_t* p, size_t n, uint8_t k);
size_t SubSat8Avx2(uint8_t* p, size_t n, uint8_t k);
size_t SubSat16Sse2(uint16_t* p, size_t n, uint16_t k);
size_t SubSat16Avx2(uint16_t* p, size_t n, uint16_t k);
// v = v > d ? v - d : 0 with d from a second buffer.
size_t SubSatBuf8Sse2(uint8_t* p, const uint8_t* d, size_t n);
size_t SubSatBuf8Avx2(uint8_t* p, const uint8_t* d, size_t n);
size_t SubSatBuf16Sse2(uint16_t* p, const uint16_t* d, size_t n);
size_t SubSatBuf16Avx2(uint16_t* p, const uint16_t* d, size_t n);
// v = min((v * g mod 2^32) >> 12, max).
size_t FlatGain8Sse41(uint8_t* p, const uint32_t* g, size_t n);
size_t FlatGain8Avx2(uint8_t* p, const uint32_t* g, size_t n);
size_t FlatGain16Sse41(uint16_t* p, const uint32_t* g, size_t n, uint16_t max);
size_t FlatGain16Avx2(uint16_t* p, const uint32_t* g, size_t n, uint16_t max);
// d = low byte of (s >> shift).
size_t Narrow16Ssse3(const uint16_t* s, uint8_t* d, size_t n, unsigned shift);
size_t Narrow16Avx2(const uint16_t* s, uint8_t* d, size_t n, unsigned shift);
// v = min(v, max).
size_t Clamp16Sse41(uint16_t* p, size_t n, uint16_t max);
size_t Clamp16Avx2(uint16_t* p, size_t n, uint16_t max);
// Two-exposure merge (see HdrMerge16Simd).
size_t HdrMerge16Sse41(uint16_t* f, const uint16_t* r, size_t n, int32_t k, int32_t b, uint16_t t);
size_t HdrMerge16Avx2(uint16_t* f, const uint16_t* r, size_t n, int32_t k, int32_t b, uint16_t t);
// v = v & k, v = v ^ k for every pixel of four samples (k spans one pixel).
size_t AndPixel8Sse2(uint8_t* p, size_t n, uint32_t k);
size_t AndPixel8Avx2(uint8_t* p, size_t n, uint32_t k);
size_t AndPixel16Sse2(uint16_t* p, size_t n, uint64_t k);
size_t AndPixel16Avx2(uint16_t* p, size_t n, uint64_t k);
size_t XorPixel8Sse2(uint8_t* p, size_t n, uint32_t k);
size_t XorPixel8Avx2(uint8_t* p, size_t n, uint32_t k);
// Pixels of four samples: samples 0..2 become (k - v) modulo 65536, the
// fourth stays.
size_t RevSubPixel16Sse41(uint16_t* p, size_t n, uint16_t k);
size_t RevSubPixel16Avx2(uint16_t* p, size_t n, uint16_t k);
// Unsharp-mask combine of one row; with `skipFourth` every fourth sample of
// `out` is left as it was.
struct UsmArgs {
  int32_t amount;
  int32_t threshold;
  int32_t max;
  bool skipFourth;
};
// An 8-bit Bayer row from an even column: sample i through even[] when i
// is even, else odd[] (256 entries each). Processors with AVX-512 VBMI only.
size_t BayerTables8Vbmi(uint8_t* row, size_t n, const uint8_t* even, const uint8_t* odd);
// The same with AVX2, 64 samples a step; `even` and `odd` are the tables as
// Lut256Pieces lays them out.
size_t BayerTables8Avx2(uint8_t* row, size_t n, const uint8_t* even, const uint8_t* odd);
// An 8-bit Bayer row from an even column whose colours are black level
// alone: each sample less `even` or `odd`, 0 at and below it, 32 samples a
// step.
size_t BayerOffsets8Avx2(uint8_t* row, size_t n, uint8_t even, uint8_t odd);
// A 256-entry byte table as the AVX2 look-ups read it (512 bytes): its
// sixteen 16-byte pieces, each twice over, one for each half of a vector.
void Lut256Pieces(const uint8_t* table, uint8_t* pieces);
// A 16-bit Bayer row from an even column as the arithmetic of two colours'
// forms, 16 samples a step; a step holding a sample beyond either form's
// `agrees` takes the tables instead, unless many do: then the rest of the
// row is left undone. Nothing done where both forms scale.
size_t BayerForms16Avx2(uint16_t* row, size_t n, const BayerForm& even, const BayerForm& odd, const uint16_t* evenTable,
                        const uint16_t* oddTable);
// How many entries of a 65,536-entry table, from 0 up, that arithmetic maps
// alike.
uint32_t BayerFormAgrees16Avx2(const uint16_t* table, const BayerForm& form);
size_t UsmCombine8Avx2(const uint8_t* in, const uint8_t* blur, uint8_t* out, size_t n, const UsmArgs& a);
size_t UsmCombine16Avx2(const uint16_t* in, const uint16_t* blur, uint16_t* out, size_t n, const UsmArgs& a);

}  // namespace vantrel::pl::vec
