// The 40-byte bitmap information header that the first push form hands to
// hosts with each image.
#pragma once

#include <cstdint>

namespace vantrel {

struct BitmapInfoHeader {
  uint32_t size;
  int32_t width;
  int32_t height;
  uint16_t planes;
  uint16_t bitCount;
  uint32_t compression;
  uint32_t sizeImage;
  int32_t xPelsPerMeter;
  int32_t yPelsPerMeter;
  uint32_t clrUsed;
  uint32_t clrImportant;
};
static_assert(sizeof(BitmapInfoHeader) == 40, "the header is 40 bytes");

}  // namespace vantrel
