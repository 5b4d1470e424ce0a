// The last steps of every frame: mirror, pseudo colour, negative and
// rotation of the finished image. Images are processed images: `spp`
// samples per pixel (1, 3 or 4) in rows padded to 4 bytes; `bgr` says
// sample 0 holds blue. S is the sample type of the image (uint8_t or
// uint16_t), which in a 16-bit pipeline may differ from the pipeline's.
#pragma once

#include <cstdint>

#include "pipeline/core/pipeline.h"

namespace vantrel::pl {

// Bit 0 of `direction` reverses every row, bit 1 the order of the rows.
// Whole pixels move, a fourth sample with them.
template <typename S>
void FlipImage(uint8_t direction, int width, int height, S* image, uint8_t spp, bool ipp);
template <typename S>
void FlipRowsVertical(int width, int height, S* image, uint8_t spp);

// A colour map: three tables R, G, B of `last` + 1 entries each.
template <typename S>
struct ColourMapRef {
  const S* rgb[3];
  uint32_t last;
};

// Grey image: every pixel's grey level (sample 0) picks its colour.
template <typename S>
void PseudoColorGray(int width, int height, S* image, uint8_t spp, const ColourMapRef<S>& map, bool bgr);
// Colour image: the luma 0.299 R + 0.587 G + 0.114 B, truncated and
// limited to map.last, picks the colour.
template <typename S>
void PseudoColorRgb(int width, int height, S* image, uint8_t spp, const ColourMapRef<S>& map, bool bgr);

// 90 and 270 degrees: the width x height image is copied to `work` (at
// least pitch x height samples) and written back turned, height pixels
// wide and width rows high with the pitch of its new rows. 90 sends source
// pixel (x, y) to row width - 1 - x, column y; 270 to row x, column
// height - 1 - y (x, y in memory order). 180 turns in place.
template <typename S>
void Rotate90(S* image, S* work, int width, int height, uint8_t spp);
template <typename S>
void Rotate270(S* image, S* work, int width, int height, uint8_t spp);
template <typename S>
void Rotate180(S* image, int width, int height, uint8_t spp);

// The pipeline's rotation buffer, sized on first use for its largest frame
// in either orientation at 16-bit samples; grown when an image needs more.
// Returns the buffer for `bytes` bytes.
template <typename T>
uint8_t* EnsureRotateBuffer(Pipeline<T>* pipeline, size_t bytes);

// Mirror, pseudo colour, negative, rotation of one image with samples S,
// with the pipeline's settings. `grey` chooses the grey pseudo colour.
template <typename T, typename S>
void TransformImage(Pipeline<T>* pipeline, S* image, int width, int height, bool grey);

// The whole output stage. `first` holds 8-bit samples, except in a 16-bit
// pipeline with a 16-bit output format (RgbMode 1, 4 or 5), where it holds
// 16-bit samples and `second` is not used; `second` holds 16-bit samples
// and is never used by the 8-bit pipeline. Absent buffers are skipped.
template <typename T>
void OutputTransform(Pipeline<T>* pipeline, void* first, uint16_t* second, int width, int height, bool grey);

// True when the settings mirror, colour or turn the output: a negative
// alone needs none of the steps before it.
template <typename T>
bool OutputGeometryOn(const Pipeline<T>* pipeline);

// The end of a frame: the 16-bit work image converted to the 8-bit `out`
// when `convert` (16-bit pipeline only), then OutputTransform of `out` and,
// in the 16-bit pipeline with an 8-bit output, of `out2`.
template <typename T>
void FinishFrame(Pipeline<T>* pipeline, const T* work, void* out, uint16_t* out2, int width, int height, bool grey,
                 bool convert);

}  // namespace vantrel::pl
