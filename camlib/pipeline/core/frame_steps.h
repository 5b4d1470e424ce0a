// Small steps that several frame dispatchers run the same way.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/dllcfg.h"
#include "pipeline/core/pipeline.h"
#include "pipeline/core/stages.h"
#include "pipeline/kernels/color_output.h"

namespace vantrel::pl {

// Width and height of a video frame: the pipeline's or the region's,
// divided by the bin factor and rounded down to even.
inline void VideoFrameSize(int32_t width, int32_t height, const int32_t* roi, uint8_t bin, int& w, int& h) {
  w = roi ? roi[2] - roi[0] : width;
  h = roi ? roi[3] - roi[1] : height;
  if (bin > 1) w = (w / bin) & ~1, h = (h / bin) & ~1;
}

template <typename T>
void CallStageHook(const Pipeline<T>* p, uint8_t stage, bool still, int w, int h, const T* frame) {
  if (p->hooks.stage) p->hooks.stage(stage, still, kFourccYyyy, w, h, frame, p->pixelFormat, p->hooks.stageCtx);
}

// The black-balance offsets as samples, or false when none is to be
// subtracted here.
template <typename T>
bool BlackOffsets(const Pipeline<T>* p, uint16_t out[3]) {
  const PipelineSettings& s = p->settings;
  for (int k = 0; k < 3; ++k) out[k] = static_cast<uint16_t>(s.blackOffsets[k]);
  return !p->ispSubtractsBlack && (out[0] || out[1] || out[2]);
}

template <typename T>
bool WhiteBalanceOn(const Pipeline<T>* p) {
  return Cfg().PipelineWB && !(p->model && p->model->isp()) && p->wbActive;
}

template <typename T>
LutRef<T> WbTable(const Pipeline<T>* p, int k) {
  return {p->wbTable[k].data(), p->TableLast()};
}

// The camera's raw linearisation table, when present and switched on.
template <typename T>
const T* RawTable(const Pipeline<T>* p) {
  if (!(p->settings.stageMask & kStageLinear)) return nullptr;
  if constexpr (sizeof(T) == 1)
    return p->rawTable8;
  else
    return p->rawTable16;
}

template <typename T>
void ApplyTablePacked(const Pipeline<T>* p, T* frame, size_t count, const T* table) {
  const LutRef<T> t{table, p->TableLast()};
  for (size_t i = 0; i < count; ++i) frame[i] = t(frame[i]);
}

inline bool ToneSettingsOn(const PipelineSettings& s) { return s.Contrast != 0 || s.Gamma != 100 || s.Brightness != 0; }

// A table over samples 0..2 of colour pixels, or the one sample of grey
// pixels: a 3-sample stage never touches a 1-sample image.
template <typename T>
void ApplyTableAll(const Pipeline<T>* p, T* image, int w, int h, const T* table) {
  const LutRef<T> t{table, p->TableLast()};
  if (p->channels < 3)
    ApplyGreyLut(image, w, h, t, p->channels);
  else
    ApplyCommonLut(image, w, h, t, p->channels);
}

template <typename T>
void ApplyVignetWhole(const Pipeline<T>* p, T* image, int w, int h, bool roi) {
  const VignetTables* t = p->vignet.get();
  if (roi || !p->settings.vignetEnable || !t || t->distance.empty() || t->gain.empty()) return;
  if (size_t(w) * size_t(h) > t->distance.size()) return;
  ApplyVignetAt(SimdFor(p->simd), image, w, h, t->distance.data(), t->gain.data(), p->bitDepth, p->channels,
                p->colorBgr, t->distance16.size() == t->distance.size() ? t->distance16.data() : nullptr);
}

}  // namespace vantrel::pl
