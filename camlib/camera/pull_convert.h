// The conversion of a pulled frame into the host's buffer: the bit depth the
// host asks for, checked against the camera's output format, and the copy at
// the host's row pitch. Pure functions over plain buffers.
#pragma once

#include <cstdint>

#include "host/types.h"

namespace vantrel {

// The camera's output formats (RgbMode): processed frames lie in back
// buffers as bitmap rows of this format, each padded to 4 bytes.
enum OutputFormat : uint32_t { kRgb24 = 0, kRgb48 = 1, kRgb32 = 2, kGrey8 = 3, kGrey16 = 4, kRgb64 = 5 };

// Row pitches with a meaning of their own.
constexpr int32_t kPitchPadded = 0;   // rows padded to 4 bytes
constexpr int32_t kPitchPacked = -1;  // rows without padding

// Checks the bits per pixel asked for against output format `format`; 0
// becomes the format's own depth. 8-bit depths (8, 24, 32) need a format of
// 8-bit samples, 16-bit depths (16, 48, 64) one of 16-bit samples.
HRESULT CheckBits(int32_t* bits, uint32_t format);

// Converts a processed w x h frame of `format` into `dst` at `bits` (already
// checked) and `rowPitch`. E_OUTOFMEMORY, with nothing written, when the
// pitch is below the row the depth needs.
HRESULT ConvertFrame(const uint8_t* src, uint32_t format, uint32_t width, uint32_t height, uint8_t* dst, int32_t bits,
                     int32_t rowPitch);

// Copies a raw w x h frame of `sampleBytes` per sample; pitch 0 and -1 both
// mean packed rows. E_OUTOFMEMORY, with nothing written, for a short pitch.
HRESULT CopyRawFrame(const uint8_t* src, uint32_t sampleBytes, uint32_t width, uint32_t height, uint8_t* dst,
                     int32_t rowPitch);

// Bits per pixel of output format `format`; 24 for a format outside the list.
uint32_t OutputBits(uint32_t format);

// Bytes of one row of `bits` per pixel padded to 4 bytes (bitmap rows).
inline uint64_t PaddedRow(uint64_t width, uint32_t bits) { return (width * bits + 31) / 32 * 4; }

}  // namespace vantrel
