// Complementary-colour mosaics (green, magenta, cyan, yellow) turned into an
// RGB Bayer mosaic that the raw pipeline can demosaic.
#pragma once

#include <cstdint>

namespace vantrel {

// width x height samples from `in` into `out` (no row padding); frames
// narrower than 3 or lower than 6 samples are copied unchanged.
void GmcyToBayer8(const uint8_t* in, uint8_t* out, uint32_t width, uint32_t height);
void GmcyToBayer12(const uint16_t* in, uint16_t* out, uint32_t width, uint32_t height);

}  // namespace vantrel
