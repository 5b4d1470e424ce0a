// Frame preparation of raw frames: expansion of the packed 10-bit and 12-bit
// formats into 16-bit samples (moving the frame trailer behind them), the
// wrapping subtraction of the model's offset, and the shift that puts 9- to
// 15-bit samples at the top of their word.
#pragma once

#include <cstddef>
#include <cstdint>

#include "pipeline/kernels/simd.h"

namespace vantrel::pl {

// Where the trailer of a packed frame begins: the first multiple of 16 bytes
// at or after the packed samples.
size_t Raw10PackTrailerOffset(uint32_t width, uint32_t height);
size_t Raw12PackTrailerOffset(uint32_t width, uint32_t height);

// The buffer holds 2 x width x height bytes plus the trailer. Both work in
// place from the last group to the first, so that no output overwrites a
// packed byte still to be read.
void UnpackRaw10Pack(uint8_t* buffer, uint32_t trailerLength, uint32_t width, uint32_t height);
void UnpackRaw12Pack(uint8_t* buffer, uint32_t trailerLength, uint32_t width, uint32_t height);

// width x height 12-bit samples sent high bits first, two bytes each (the
// 8 high bits, then the 4 low bits in the upper half of the second byte),
// become 16-bit words of 0..4095 in place; the lower half of the second
// byte is not part of the sample and is dropped.
void Unpack12Msb(uint8_t* buffer, uint32_t width, uint32_t height);

// Padded rows: v becomes (v - offset) modulo the sample width.
void SubtractOffset8Simd(uint8_t* buffer, int width, int height, uint8_t offset);
void SubtractOffset16Simd(uint16_t* buffer, int width, int height, uint8_t offset);
template <typename T>
void SubtractOffsetAt(SimdLevel level, T* buffer, int width, int height, uint8_t offset);

// Padded rows: v becomes (v << n) modulo 65536, n from 0 to 15. Reads the
// library's SIMD switch at each call.
void ShiftSamplesLeft16(uint16_t* buffer, int width, int height, unsigned n);
void ShiftSamples16Simd(uint16_t* buffer, int width, int height, unsigned n);
void ShiftSamplesAt(SimdLevel level, uint16_t* buffer, int width, int height, unsigned n);

}  // namespace vantrel::pl
