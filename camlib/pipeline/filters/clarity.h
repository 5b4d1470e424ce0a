// Focus measure: the population variance of the luma inside a rectangle of
// a caller's image, higher for a sharper picture. -1.0 when the image, its
// layout or the rectangle is not accepted.
#pragma once

#include <cstdint>

namespace vantrel::pl {

// bits: 8 and 16 grey, 24 and 30..48 BGR, 32 and 64 BGRx (see the layouts
// in the source). The rectangle is left, top, width, height in pixels.
double CalcClarityFactor(const void* image, int32_t bits, uint32_t width, uint32_t height, uint32_t left, uint32_t top,
                         uint32_t rectWidth, uint32_t rectHeight);

}  // namespace vantrel::pl
