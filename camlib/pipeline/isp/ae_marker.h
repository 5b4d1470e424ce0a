// The AE-rectangle marker: shows the metering rectangle by inverting it on
// three frames in four.
#pragma once

#include <cstdint>

#include "pipeline/core/pipeline.h"

namespace vantrel::pl {

// `image` is the finished colour image (w x h, rows padded, bottom-up).
template <typename T>
void MarkAeRect(Pipeline<T>* p, T* image, int32_t w, int32_t h);

}  // namespace vantrel::pl
