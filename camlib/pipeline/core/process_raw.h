// The frame dispatcher for raw (Bayer) video frames of colour cameras.
#pragma once

#include <cstdint>

#include "host/types.h"
#include "host/zero_pages.h"
#include "pipeline/core/pipeline.h"
#include "pipeline/kernels/color_output.h"

namespace vantrel::pl {

// `in` (w x h samples, modified in place) becomes the finished image in
// `out`; the 16-bit pipeline also writes its 16-bit image to `out2` when
// given. `roi` {left, top, right, bottom} or null; `bin` 0 or 1 for none.
// E_OUTOFMEMORY when the 16-bit work image could not be had: the frame is
// dropped, `out` is not written.
template <typename T>
HRESULT PL_ProcessRaw(Pipeline<T>* p, T* in, void* out, uint16_t* out2, const int32_t* roi, uint8_t bin, bool still);

// Pieces of the stage order that the still, RGB and mono frames share.
// The image a frame is processed in: `out`, or in the 16-bit pipeline the
// 16-bit second output, else the pipeline's 16-bit work image; null when
// that image could not be mapped.
template <typename T>
T* FrameWorkImage(Pipeline<T>* p, void* out, uint16_t* out2);
// Level range over rows of the image: the grey table when `grey`, else the
// three colour tables; nothing when the range is full or set in the camera.
template <typename T>
void ApplyLevelRange(Pipeline<T>* p, T* image, int w, int rows, bool grey);
// The tone-mapping curve to apply, or null.
template <typename T>
const T* ActiveCurve(const Pipeline<T>* p);
// The colour output of rows of the image with the pipeline's settings.
template <typename T>
ColorOutput<T> ColourOutputOf(Pipeline<T>* p, bool grey, int w, int rows, T* image);

// What maps the 16-bit work image's pages: host::ZeroPages by default. A
// test puts one that refuses, as a system out of memory does; null puts the
// default back. Process-wide.
using WorkPagesMaker = host::ZeroPages (*)(size_t bytes);
void SetWorkPagesMaker(WorkPagesMaker make);

}  // namespace vantrel::pl
