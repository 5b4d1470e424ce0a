#pragma once
// Frames of video-class cameras turned into 24-bit bitmaps: blue first,
// bottom row first, rows padded to 4 bytes. YUV is BT.601 with the studio
// range, as such cameras send it.

#include <cstddef>
#include <cstdint>

// Packed 4:2:2 (Y0 U Y1 V), stride bytes per source row.
void yuyvToBgrBottomUp(const uint8_t* src, size_t stride, int width, int height, uint8_t* dst);
// A Y plane, then interleaved U V at half resolution, stride bytes per row of either.
void nv12ToBgrBottomUp(const uint8_t* src, size_t stride, int width, int height, uint8_t* dst);
// One pixel of the conversion, red, green, blue.
void yuvToRgb(int y, int u, int v, uint8_t rgb[3]);
