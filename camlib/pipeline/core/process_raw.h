// The frame dispatcher for raw (Bayer) video frames of colour cameras.
#pragma once

#include <cstdint>

#include "pipeline/core/pipeline.h"

namespace vantrel::pl {

// `in` (w x h samples, modified in place) becomes the finished image in
// `out`; the 16-bit pipeline also writes its 16-bit image to `out2` when
// given. `roi` {left, top, right, bottom} or null; `bin` 0 or 1 for none.
template <typename T>
void PL_ProcessRaw(Pipeline<T>* p, T* in, void* out, uint16_t* out2, const int32_t* roi, uint8_t bin, bool still);

}  // namespace vantrel::pl
