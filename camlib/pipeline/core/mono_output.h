// The last stage of a grey frame: hand it to the host's hook and demosaic
// callback, or copy it into the caller's output buffer.
#pragma once

#include "pipeline/core/pipeline.h"

namespace vantrel::pl {

// `grey` is packed (width samples a row); the output has the pipeline's
// samples per pixel in rows padded to 4 bytes, the fourth sample 0. Rows go
// bottom-up unless the pipeline stores its output upside down.
template <typename T>
void CopyMonoToOutput(const Pipeline<T>* pipeline, bool still, int width, int height, const T* grey, T* out);

// Output rows [first, first + rows) of that copy into `out`, which holds
// row `first` (no hooks called).
template <typename T>
void CopyMonoRows(const Pipeline<T>* pipeline, int width, int height, const T* grey, int first, int rows, T* out);

}  // namespace vantrel::pl
