// 4:2:2 to RGB with truncating integer tables: luma 1.164 (Y - 16), chroma
// 1.596, 0.813, 0.391 and 2.018 times (C - 128), each clamped per channel.
#include "device/yuv422.h"

#include <array>
#include <cstring>

#include "pipeline/core/pixel_format.h"

namespace vantrel {
namespace {

using Table = std::array<int16_t, 256>;

// Evaluated at compile time. The cast truncates toward zero: 1.164 * (0 - 16) = -18.624 is stored
// as -18. The largest entry, 1.164 * 239, is 278, more than a byte holds.
constexpr Table Scaled(double factor, int centre) {
  Table t{};
  for (int i = 0; i < 256; ++i) t[i] = static_cast<int16_t>(factor * (i - centre));
  return t;
}

constexpr Table kLuma = Scaled(1.164, 16);
constexpr Table kCrRed = Scaled(1.596, 128);
constexpr Table kCrGreen = Scaled(0.813, 128);
constexpr Table kCbGreen = Scaled(0.391, 128);
constexpr Table kCbBlue = Scaled(2.018, 128);

uint8_t ClampByte(int v) { return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); }

// The sums stay in int until the clamp because they can leave 0 to 255 on either side. Y 235 with
// neutral chroma (128, 128) gives 254 in each channel, as 254.916 was truncated in the table.
void Pixel(uint8_t y, uint8_t cb, uint8_t cr, uint8_t* out) {
  const int l = kLuma[y];
  out[0] = ClampByte(l + kCrRed[cr]);
  out[1] = ClampByte(l - kCrGreen[cr] - kCbGreen[cb]);
  out[2] = ClampByte(l + kCbBlue[cb]);
}

}  // namespace

void Yuv422ToRgb24(const uint8_t* in, uint8_t* rgb, uint32_t width, uint32_t height, Yuv422Layout layout) {
  // Widened before the multiplication, so a large frame cannot wrap 32 bits. Pairs run on across
  // row ends.
  const uint64_t pairs = uint64_t{width} * height / 2;
  for (uint64_t p = 0; p < pairs; ++p, in += 4, rgb += 6) {
    if (layout == Yuv422Layout::kCrYCbY) {
      Pixel(in[1], in[2], in[0], rgb);
      Pixel(in[3], in[2], in[0], rgb + 3);
    } else {
      Pixel(in[3], in[0], in[1], rgb);
      Pixel(in[2], in[0], in[1], rgb + 3);
    }
  }
}

// RGB888 rows are padded for the pipeline; one copy when no padding is needed.
void CopyRgb888(const uint8_t* in, uint8_t* out, uint32_t width, uint32_t height) {
  // Width 5 gives row 15 and pitch 16: rows are copied one by one and the padding byte is left as
  // it was. Width 4 gives 12 for both and takes the single copy.
  const size_t row = size_t{width} * 3, pitch = Rgb24Pitch(width);
  if (pitch == row) {
    std::memcpy(out, in, row * height);
    return;
  }
  for (uint32_t y = 0; y < height; ++y) std::memcpy(out + y * pitch, in + y * row, row);
}

bool ColourFrameToRgb24(uint8_t format, const uint8_t* frame, uint8_t* rgb, uint32_t width, uint32_t height) {
  switch (format) {
    case pl::kVuyy:
      Yuv422ToRgb24(frame, rgb, width, height, Yuv422Layout::kCbCrYY);
      return true;
    case pl::kUyvy:
      Yuv422ToRgb24(frame, rgb, width, height, Yuv422Layout::kCrYCbY);
      return true;
    case pl::kRgb888:
      CopyRgb888(frame, rgb, width, height);
      return true;
    default:
      return false;
  }
}

}  // namespace vantrel
