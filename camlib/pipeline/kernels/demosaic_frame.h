// The demosaic step of the frame processing: the host's callback when one
// is installed, else the kernel of the selected method.
#pragma once

#include <cstdint>

#include "pipeline/core/pipeline.h"

namespace vantrel::pl {

// FourCC of a Bayer pattern code 0..3 ("GBRG", "RGGB", "BGGR", "GRBG").
uint32_t BayerFourcc(uint8_t pattern);

// `method` is the still or video setting; codes above 4 mean bilinear.
// Pattern codes above 3 are taken modulo 4: the site table has no others.
template <typename T>
void DemosaicFrame(Pipeline<T>* p, bool still, uint8_t pattern, const uint8_t* sites, uint8_t method, int width,
                   int height, const T* src, T* dst);

// Row bands over the pipeline's worker threads (one band when none run).
template <typename T>
RowBands WorkerBands(Pipeline<T>* p);

}  // namespace vantrel::pl
