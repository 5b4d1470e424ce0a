/*
 * Reorders 24-bit frames in place by row, pixel or byte, and copies finished ones into a QImage
 * that no longer depends on the caller's buffer.
 */
#include "imagepro/frame_rgb.h"

#include <algorithm>

void flipVerticalRgb24(uchar* data, int width, int height) {
  const int row = rgb24RowBytes(width);
  // An odd height leaves the middle row alone: with 5 rows, 0 and 4 then 1 and 3 change places.
  for (int i = 0; i < height / 2; ++i)
    std::swap_ranges(data + i * row, data + (i + 1) * row, data + (height - 1 - i) * row);
}

void flipHorizontalRgb24(uchar* data, int width, int height) {
  const int row = rgb24RowBytes(width);
  for (int y = 0; y < height; ++y) {
    uchar* line = data + y * row;
    for (int j = 0; j < width / 2; ++j) std::swap_ranges(line + 3 * j, line + 3 * j + 3, line + 3 * (width - 1 - j));
  }
}

void swapRedBlue(uchar* data, int byteCount) {
  for (int i = 0; i + 2 < byteCount; i += 3) std::swap(data[i], data[i + 2]);
}

void pulledToTopDownRgb(uchar* data, int width, int height) {
  flipVerticalRgb24(data, width, height);
  const int row = rgb24RowBytes(width);
  // Goes row by row because padding would break the 3-byte step: 5 pixels fill 15 bytes of a
  // 16-byte row.
  for (int y = 0; y < height; ++y) swapRedBlue(data + y * row, width * 3);
}

QImage rgbFrameToImage(const uchar* buffer, int width, int height) {
  if (!buffer || width <= 0 || height <= 0) return QImage();
  return QImage(buffer, width, height, rgb24RowBytes(width), QImage::Format_RGB888).copy();
}
