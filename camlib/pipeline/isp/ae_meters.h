// Brightness meters of automatic exposure. Each measures the frame inside a
// rectangle {left, top, right, bottom} (right and bottom exclusive, rows
// counted from the top of the picture while the buffer holds the bottom row
// first) on an 8-bit scale 0..255, or gives -1 when the rectangle, clipped
// to the frame, is empty.
#pragma once

#include <cstdint>

#include "pipeline/core/tone_tables.h"

namespace vantrel::pl {

int32_t AvgIntensityByte(int32_t w, int32_t h, const Rect& rc, const uint8_t* data);
int32_t AvgIntensityUshort(int32_t w, int32_t h, const Rect& rc, const uint16_t* data, uint8_t depth);
// Mean of the brightest `percent` per cent of the samples. `histogram` holds
// 256 (8-bit) or 2^depth (16-bit) counters.
int32_t PeakAverageIntensityByte(uint32_t percent, int32_t w, int32_t h, const Rect& rc, const uint8_t* data,
                                 uint32_t* histogram);
int32_t PeakAverageIntensityUshort(uint32_t percent, int32_t w, int32_t h, const Rect& rc, const uint16_t* data,
                                   uint32_t* histogram, uint8_t depth);
// Rows of w x 2 bytes; only VUYY and UYVY carry luma the meter reads.
int32_t AvgIntensityYuv(int32_t w, int32_t h, const Rect& rc, const uint8_t* data, const int32_t luma[256],
                        uint8_t format);
int32_t AvgIntensityGmcy(int32_t w, int32_t h, const Rect& rc, const uint8_t* data);
// The camera's ISP appends three signed 64-bit sums R, G, B behind the
// frame; `wide` is the 16-bit pipeline, whose frames take twice the bytes.
int32_t GetAverageIntensityIsp(int32_t w, int32_t h, const Rect& rc, uint8_t ispDepth, const uint8_t* data,
                               uint8_t format, bool wide);

}  // namespace vantrel::pl
