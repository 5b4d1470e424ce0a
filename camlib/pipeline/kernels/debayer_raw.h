// Demosaic of a host's own raw buffer, without a camera: bilinear, blue
// green red order, top-down rows padded to 4 bytes.
#pragma once

#include <cstdint>

namespace vantrel::pl {

// bitsIn 8 (byte samples) or 9..16 (16-bit samples); bitsOut 24 or 32 for
// 8-bit output, 48 or 64 for 16-bit output (16-bit input only). Anything
// else writes nothing. An unknown FourCC means "GBRG".
void DeBayerV2Raw(uint32_t fourcc, int width, int height, const void* src, void* dst, uint8_t bitsIn, uint8_t bitsOut);
// A grey buffer spread into colour: bitsIn up to 8 (byte samples) gives
// bitsOut 24 or 32 (the sample in three bytes, 32 adds a 0); 9..15 (16-bit
// samples) also 48 or 64 (16-bit words). Byte output keeps the top 8 bits
// of the depth. Rows padded to 4 bytes; other combinations write nothing.
void DeBayerMono(int width, int height, const void* src, void* dst, uint8_t bitsIn, uint8_t bitsOut);

}  // namespace vantrel::pl
