/*
 * Converts camera frames pixel by pixel in integer arithmetic, writing source row 0 to the last
 * output row; the caller supplies a buffer of height padded rows.
 */
#include "imagepro/yuv_frames.h"

namespace {
uint8_t clamp8(int v) { return uint8_t(v < 0 ? 0 : (v > 255 ? 255 : v)); }
// Rounds up to whole 32-bit words: 5 pixels take 120 bits, hence 16 bytes.
size_t rowBytes(int width) { return size_t(((width * 24 + 31) / 32) * 4); }

void putPixel(uint8_t* out, int y, int u, int v) {
  uint8_t rgb[3];
  yuvToRgb(y, u, v, rgb);
  out[0] = rgb[2];
  out[1] = rgb[1];
  out[2] = rgb[0];
}
}  // namespace

void yuvToRgb(int y, int u, int v, uint8_t rgb[3]) {
  // Factors are scaled by 256, and the 128 added below rounds. With neutral chroma, y = 16 gives 0
  // and y = 235 gives 255.
  const int c = 298 * (y - 16), d = u - 128, e = v - 128;
  rgb[0] = clamp8((c + 409 * e + 128) >> 8);
  rgb[1] = clamp8((c - 100 * d - 208 * e + 128) >> 8);
  rgb[2] = clamp8((c + 516 * d + 128) >> 8);
}

void yuyvToBgrBottomUp(const uint8_t* src, size_t stride, int width, int height, uint8_t* dst) {
  const size_t out = rowBytes(width);
  for (int row = 0; row < height; ++row) {
    const uint8_t* s = src + size_t(row) * stride;
    uint8_t* d = dst + size_t(height - 1 - row) * out;
    for (int x = 0; x < width; ++x) {
      // Two pixels share one U and V, so an odd width still reads a full last group of 4 bytes.
      const uint8_t* pair = s + 4 * (x / 2);
      putPixel(d + 3 * x, s[2 * x], pair[1], pair[3]);
    }
  }
}

void nv12ToBgrBottomUp(const uint8_t* src, size_t stride, int width, int height, uint8_t* dst) {
  const size_t out = rowBytes(width);
  const uint8_t* chroma = src + stride * size_t(height);
  for (int row = 0; row < height; ++row) {
    const uint8_t* y = src + size_t(row) * stride;
    const uint8_t* uv = chroma + size_t(row / 2) * stride;
    uint8_t* d = dst + size_t(height - 1 - row) * out;
    for (int x = 0; x < width; ++x) putPixel(d + 3 * x, y[x], uv[2 * (x / 2)], uv[2 * (x / 2) + 1]);
  }
}
