// Automatic exposure per frame: meter the raw frame inside the AE rectangle,
// step the exposure state machine and hand the new time and gain to the
// camera.
#pragma once

#include <cstdint>

#include "pipeline/core/pipeline.h"

namespace vantrel {
struct FrameInfo;
}

namespace vantrel::pl {

// `data` is the frame as the camera delivers it; `roi` {left, top, right,
// bottom} or null; `sumsBytes` the bytes behind its pixels that may hold the
// camera's own sums (its trailer's bytes before the trailer's own fields; 0:
// none). Calls ExpoGainProc when the exposure changed and EventProc with 13
// (stable) or 14 (once mode gave up).
template <typename T>
void PL_AutoExposure(Pipeline<T>* p, const void* data, const int32_t* roi, const FrameInfo& info, uint32_t sumsBytes);
// Event code 0, 13 or 14.
template <typename T>
unsigned AutoExposure(Pipeline<T>* p, const void* data, const int32_t* roi, const FrameInfo& info, uint32_t sumsBytes);
// Brightness 0..255 of the frame, or -1 when it cannot be measured.
template <typename T>
int32_t MeasureBrightness(Pipeline<T>* p, const void* data, const int32_t* roi, const FrameInfo& info,
                          uint32_t sumsBytes);
// 1 (S_FALSE) when unchanged.
template <typename T>
int32_t PL_SetOverPolicy(Pipeline<T>* p, uint32_t policy);

}  // namespace vantrel::pl
