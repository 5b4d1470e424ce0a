// Colour frames into 24-bit RGB: packed 4:2:2 frames (four bytes for two
// pixels) and RGB888 frames copied into rows padded to 4 bytes.
#pragma once

#include <cstdint>

namespace vantrel {

// Byte order of one pixel pair.
enum class Yuv422Layout : uint8_t {
  kCrYCbY,  // {Cr, Y of the first pixel, Cb, Y of the second}
  kCbCrYY,  // {Cb, Cr, Y of the second pixel, Y of the first}
};

// width x height pixels (processed in pairs) into `rgb`, red first, three
// bytes per pixel with no row padding.
void Yuv422ToRgb24(const uint8_t* source, uint8_t* rgb, uint32_t width, uint32_t height, Yuv422Layout layout);

// Rows of a 24-bit image padded to a multiple of 4 bytes.
inline uint32_t Rgb24Pitch(uint32_t width) { return (width * 24 + 31) / 32 * 4; }

// Puts a VUYY, UYVY or RGB888 frame into `rgb` as 24-bit pixels; false, and
// nothing written, for other formats.
bool ColourFrameToRgb24(uint8_t format, const uint8_t* frame, uint8_t* rgb, uint32_t width, uint32_t height);

}  // namespace vantrel
