// The three corrections on 8-bit colour frames: each pixel's red, green
// and blue samples against three planes (red, green, blue, whatever the
// frame's byte order). Frames have the pipeline's samples per pixel in
// rows padded to 4 bytes; only samples 0..2 of a pixel take part.
#pragma once

#include "pipeline/core/pipeline.h"

namespace vantrel::pl {

// Accumulation while the correction calibrates; at the target the table
// is computed (flat field and fixed-pattern noise only when every channel
// sums above 0). The notification follows each frame.
void FfcAccumulateRgb(Pipeline<uint8_t>* p, const uint8_t* image, int w, int h);
void DfcAccumulateRgb(Pipeline<uint8_t>* p, const uint8_t* image, int w, int h);
void FpncAccumulateRgb(Pipeline<uint8_t>* p, const uint8_t* image, int w, int h);

// Application; a table of another frame size is not applied.
void ApplyFfcRgb(Pipeline<uint8_t>* p, uint8_t* image, int w, int h);
void ApplyDfcRgb(Pipeline<uint8_t>* p, uint8_t* image, int w, int h);
void RepairHotPixelsRgb(Pipeline<uint8_t>* p, uint8_t* image, int w, int h);
void ApplyFpncRgb(Pipeline<uint8_t>* p, uint8_t* image, int w, int h);

}  // namespace vantrel::pl
