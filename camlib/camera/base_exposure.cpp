// BaseImpl: exposure time, analogue gain, automatic exposure and the
// histogram callback. The setters check the model's facts and hand the work
// to the pipeline side; the getters read the pipeline's fields directly
// (single aligned loads the pipeline thread may update between frames).
#include "camera/base_impl.h"
#include "device/catalogue.h"
#include "device/pl_pipeline.h"

namespace vantrel {
namespace {

bool GainRange(const PlBase* pl) { return pl && pl->plModel.gainRange(); }

// Reads one field of whichever pipeline exists; E_UNEXPECTED without one.
template <typename Out, typename F>
HRESULT ReadPipeline(PlBase* pl, Out* out, F&& read) {
  if (!out) return E_POINTER;
  if (!pl || !WithPipeline(*pl, [&](auto* p) { *out = static_cast<Out>(read(p)); })) return E_UNEXPECTED;
  return S_OK;
}

}  // namespace

HRESULT BaseImpl::get_AutoExpoEnable(int32_t* mode) {
  return ReadPipeline(pl, mode, [](auto* p) { return p->settings.AutoExposureEnable; });
}

HRESULT BaseImpl::put_AutoExpoEnable(int32_t mode) {
  if (!pl) return E_UNEXPECTED;
  const HRESULT hr = pl->SetAutoExpoEnable(mode);
  if (pl->ddrDepth == 0) SetDdrRealtime();
  return hr;
}

HRESULT BaseImpl::get_AutoExpoTarget(uint16_t* target) {
  const HRESULT hr = ReadPipeline(pl, target, [](auto* p) { return p->settings.AutoExposureTarget; });
  return hr == E_UNEXPECTED ? E_FAIL : hr;
}

// Targets outside 16..220 are refused there, so a wider int never wraps
// into the range.
HRESULT BaseImpl::put_AutoExpoTarget(int32_t target) {
  if (!pl) return E_UNEXPECTED;
  if (target < 0 || target > 255) return E_INVALIDARG;
  return pl->SetAutoExpoTarget(static_cast<uint8_t>(target));
}

HRESULT BaseImpl::get_ExpoTime(uint32_t* time) {
  return ReadPipeline(pl, time, [](auto* p) { return p->settings.ExposureTime; });
}

HRESULT BaseImpl::put_ExpoTime(uint32_t time) { return pl ? pl->SetExpoTime(time) : E_UNEXPECTED; }

HRESULT BaseImpl::get_RealExpoTime(uint32_t* time) {
  if (!time) return E_POINTER;
  return pl ? pl->GetExpoTime(time) : E_UNEXPECTED;
}

HRESULT BaseImpl::get_ExpoAGain(uint16_t* gain) {
  if (!GainRange(pl)) return E_NOTIMPL;
  return ReadPipeline(pl, gain, [](auto* p) { return p->settings.ExposureAGain; });
}

HRESULT BaseImpl::put_ExpoAGain(uint16_t gain) {
  if (!GainRange(pl)) return E_NOTIMPL;
  return pl->SetExpoGain(gain);
}

HRESULT BaseImpl::put_AutoExpoRange(uint32_t maxTime, uint32_t minTime, uint16_t maxGain, uint16_t minGain) {
  return pl ? pl->SetAutoExpoRange(maxTime, minTime, maxGain, minGain) : E_UNEXPECTED;
}

HRESULT BaseImpl::get_AutoExpoRange(uint32_t* maxTime, uint32_t* minTime, uint16_t* maxGain, uint16_t* minGain) {
  if (!pl) return E_UNEXPECTED;
  if (maxTime) *maxTime = pl->aeMaxTime;
  if (minTime) *minTime = pl->aeMinTime;
  if (GainRange(pl)) {
    if (maxGain) *maxGain = pl->aeMaxGain;
    if (minGain) *minGain = pl->aeMinGain;
  }
  return S_OK;
}

HRESULT BaseImpl::put_MaxAutoExpoTimeAGain(uint32_t time, uint16_t gain) {
  return pl ? pl->SetMaxAutoExpoTimeGain(time, gain) : E_UNEXPECTED;
}

HRESULT BaseImpl::get_MaxAutoExpoTimeAGain(uint32_t* time, uint16_t* gain) {
  return get_AutoExpoRange(time, nullptr, gain, nullptr);
}

HRESULT BaseImpl::put_MinAutoExpoTimeAGain(uint32_t time, uint16_t gain) {
  return pl ? pl->SetMinAutoExpoTimeGain(time, gain) : E_UNEXPECTED;
}

HRESULT BaseImpl::get_MinAutoExpoTimeAGain(uint32_t* time, uint16_t* gain) {
  return get_AutoExpoRange(nullptr, time, nullptr, gain);
}

// The range of the current resolution, as the pipeline side keeps it.
HRESULT BaseImpl::get_ExpTimeRange(uint32_t* min, uint32_t* max, uint32_t* def) {
  if (!pl) return E_UNEXPECTED;
  if (min) *min = pl->expoMin;
  if (max) *max = pl->expoMax;
  if (def) *def = pl->expoDefault;
  return S_OK;
}

HRESULT BaseImpl::InstallHistogram(HistogramCallback fn, void* ctx, int32_t count) {
  if (!started || !pl) return E_UNEXPECTED;
  pl->BindHistogram(fn, ctx, count);
  return S_OK;
}

HRESULT BaseImpl::GetHistogram(HistogramCallback fn, void* ctx) {
  return InstallHistogram(fn, ctx, histogramAuto ? 3 : 1);
}

}  // namespace vantrel
