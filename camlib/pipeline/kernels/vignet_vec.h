// AVX2 body of the vignetting stage: four pixels a lane each, every product
// and sum the scalar rule's in the same order, so the samples match. Works
// from the row's first pixel on and returns how many pixels it did; the
// caller finishes the row. Only for processors with AVX2. `bgr`: red is
// sample 2, else sample 0.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vantrel::pl::vec {

size_t Vignet(uint8_t* row, size_t pixels, const int32_t* distance, const double* gain, uint32_t max, unsigned spp,
              bool bgr);
size_t Vignet(uint16_t* row, size_t pixels, const int32_t* distance, const double* gain, uint32_t max, unsigned spp,
              bool bgr);

// The same rule eight pixels a step in 512-bit lanes; only where
// HasBytePermute().
size_t VignetVbmi(uint8_t* row, size_t pixels, const int32_t* distance, const double* gain, uint32_t max, unsigned spp,
                  bool bgr);
size_t VignetVbmi(uint16_t* row, size_t pixels, const int32_t* distance, const double* gain, uint32_t max, unsigned spp,
                  bool bgr);
// The same reading the distances in 16 bits.
size_t VignetVbmi(uint8_t* row, size_t pixels, const uint16_t* distance, const double* gain, uint32_t max, unsigned spp,
                  bool bgr);
size_t VignetVbmi(uint16_t* row, size_t pixels, const uint16_t* distance, const double* gain, uint32_t max,
                  unsigned spp, bool bgr);

}  // namespace vantrel::pl::vec
