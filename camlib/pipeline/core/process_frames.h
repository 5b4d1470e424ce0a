// The frame dispatchers besides the raw video path: stills, 8-bit colour
// video frames and mono video frames.
#pragma once

#include <cstdint>

#include "host/types.h"
#include "pipeline/core/pipeline.h"

namespace vantrel::pl {

// One still of width x height: `in` is the raw (or mono) frame, modified in
// place, or for colour pixel formats the colour image already in `out`
// (then `in` == `out`). `outBits` is the output's bits per pixel: 24 or 48
// get the output transform, other widths none. Always true.
template <typename T>
bool PL_ProcessStill(Pipeline<T>* p, T* in, void* out, uint8_t outBits, int width, int height);

// One 8-bit colour video frame, processed in place in `image` (the
// pipeline's samples per pixel, rows padded to 4 bytes). `roi`
// {left, top, right, bottom} or null; `bin` 0 or 1 for none. `cameraFrame`
// is the frame as the camera sent it, before its conversion to colour: the
// balance measurements read the camera's own sums from behind its pixels.
void PL_ProcessRgb(Pipeline<uint8_t>* p, uint8_t* image, const int32_t* roi, uint8_t bin, const uint8_t* cameraFrame);

// One mono video frame: `in` (w x h samples, modified in place) becomes
// the grey image in `out`; the 16-bit pipeline also writes its 16-bit image
// to `out2` when given. Arguments and result as for PL_ProcessRaw.
template <typename T>
HRESULT PL_ProcessMono(Pipeline<T>* p, T* in, void* out, uint16_t* out2, const int32_t* roi, uint8_t bin, bool still);

}  // namespace vantrel::pl
