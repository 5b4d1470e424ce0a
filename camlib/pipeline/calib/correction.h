// Flat-field, dark-field and fixed-pattern-noise correction: control from
// the host's thread, and the per-frame accumulation and application stages
// of the pipeline thread.
#pragma once

#include <cstdint>

#include "pipeline/core/pipeline.h"

namespace vantrel::pl {

// Status codes: 0 off, 1 on, kCorrectionDelete, 0xFF0000nn frames to average.
constexpr uint32_t kCorrectionDelete = 0xFFFFFFFFu;
template <typename T>
HRESULT PL_SetFfcStatus(Pipeline<T>* p, uint32_t code);
template <typename T>
HRESULT PL_SetDfcStatus(Pipeline<T>* p, uint32_t code);
template <typename T>
HRESULT PL_SetFpncStatus(Pipeline<T>* p, uint32_t code);
template <typename T>
HRESULT PL_OnceFfc(Pipeline<T>* p);
template <typename T>
HRESULT PL_OnceDfc(Pipeline<T>* p);
template <typename T>
HRESULT PL_OnceFpnc(Pipeline<T>* p);
// Bits 0..7: 0 no table, 1 on, 2 off; while calibrating bits 8..15 the
// frames done and bits 16..23 the target.
template <typename T>
uint32_t PL_GetFfcStatus(Pipeline<T>* p);
template <typename T>
uint32_t PL_GetDfcStatus(Pipeline<T>* p);
template <typename T>
uint32_t PL_GetFpncStatus(Pipeline<T>* p);

// Per-frame stages over a packed frame of w x h samples (raw: Bayer
// `pattern` of the frame). The frame processing runs an accumulation only
// while its correction calibrates and an application only when it is on
// with a table; a frame larger than the pipeline's, or of another size than
// the table's, is left alone.
template <typename T>
void FfcAccumulateRaw(Pipeline<T>* p, const T* frame, int w, int h, uint8_t pattern);
template <typename T>
void FfcAccumulateMono(Pipeline<T>* p, const T* frame, int w, int h);
template <typename T>
void DfcAccumulateRaw(Pipeline<T>* p, const T* frame, int w, int h, uint8_t pattern);
template <typename T>
void FpncAccumulateRaw(Pipeline<T>* p, const T* frame, int w, int h, uint8_t pattern);
template <typename T>
void FpncAccumulateMono(Pipeline<T>* p, const T* frame, int w, int h);
template <typename T>
void ApplyFfc(Pipeline<T>* p, T* frame, int w, int h);
template <typename T>
void ApplyDfc(Pipeline<T>* p, T* frame, int w, int h);
template <typename T>
void RepairHotPixels(Pipeline<T>* p, T* frame, int w, int h);
template <typename T>
void ApplyFpnc(Pipeline<T>* p, T* frame, int w, int h);

}  // namespace vantrel::pl
