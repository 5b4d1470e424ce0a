// The demosaic step of the frame processing: the host's callback when one
// is installed, else the kernel of the selected method.
#pragma once

#include <cstdint>

#include "pipeline/core/pipeline.h"
#include "pipeline/kernels/demosaic.h"

namespace vantrel::pl {

// FourCC of a Bayer pattern code 0..3 ("GBRG", "RGGB", "BGGR", "GRBG").
uint32_t BayerFourcc(uint8_t pattern);

// `method` is the still or video setting; codes above 4 mean bilinear.
// Pattern codes above 3 are taken modulo 4: the site table has no others.
template <typename T>
void DemosaicFrame(Pipeline<T>* p, bool still, uint8_t pattern, const uint8_t* sites, uint8_t method, int width,
                   int height, const T* src, T* dst);

// True when BeginRowDemosaic would take the frame's `method`.
template <typename T>
bool DemosaicsByRows(const Pipeline<T>* p, uint8_t method);

// The frame's demosaic a few rows at a time, so that the next stages find
// them in cache: when the method is bilinear and no host callback replaces
// it, runs the stage hook, sets `frame` for
// DemosaicBilinearOutputRows and returns true; else does nothing and
// returns false (DemosaicFrame then does the whole frame).
template <typename T>
bool BeginRowDemosaic(Pipeline<T>* p, bool still, uint8_t pattern, const uint8_t* sites, uint8_t method, int width,
                      int height, const T* src, T* dst, BayerFrame<T>& frame);

// Row bands over the pipeline's worker threads (one band when none run).
template <typename T>
RowBands WorkerBands(Pipeline<T>* p);

}  // namespace vantrel::pl
