// PlBase: exposure time and analogue gain. The host, the pipeline's
// automatic exposure and the device must agree on both: the pipeline's
// values are the single truth, the device gets the time snapped to the
// mains period and clamped to the resolution's range, each change is sent
// once (or again when forced) and announced through exposureNotify.
#include <algorithm>

#include "base/implcfg.h"
#include "base/trace.h"
#include "device/cam.h"
#include "device/pl_pipeline.h"
#include "pipeline/isp/expo_time.h"

namespace vantrel {
namespace {

constexpr uint32_t kAeTimeCeiling = 5000000;
constexpr uint32_t kAeTimeDefault = 350000;
constexpr uint16_t kAeGainCeiling = 5000;
constexpr uint16_t kAeGainMaxDefault = 500;
constexpr uint16_t kAeGainFloor = 100;
constexpr uint8_t kTargetMin = 16, kTargetMax = 220;

const char* YesNo(bool v) { return v ? "true" : "false"; }

// The time the camera really uses for the pipeline's current setting. The
// camera's own conversion runs outside the automatic-exposure lock.
template <typename T>
uint32_t EffectiveTime(pl::Pipeline<T>* p) {
  uint8_t frequency;
  uint32_t time, maxTime;
  {
    std::lock_guard<std::mutex> lock(p->aeMutex);
    frequency = p->settings.HZ50, time = p->settings.ExposureTime, maxTime = p->expoMax;
  }
  return pl::CalcExpoTime(frequency, maxTime, p->callbacks.ExpoTimeProc, time);
}

// A status reset so that the next differing frame is acted on.
template <typename T>
void RearmAutoExposure(pl::Pipeline<T>* p, uint32_t interval) {
  p->aeState = 0;
  p->aeCounter = interval ? interval - 1 : 0;
}

}  // namespace

uint32_t PlBase::CurExpoTime() const {
  uint32_t t = expoMin;
  WithPipeline(*this, [&](auto* p) { t = EffectiveTime(p); });
  return t;
}

HRESULT PlBase::GetExpoTime(uint32_t* time) const {
  if (!(pipeline8 || pipeline16)) return E_UNEXPECTED;
  *time = CurExpoTime();
  return S_OK;
}

// The device never gets 0: a range that starts at 0 still sends 1.
uint32_t PlBase::DeviceTime() const {
  if (!(pipeline8 || pipeline16)) return 0;
  return std::max<uint32_t>(std::clamp(CurExpoTime(), expoMin, std::max(expoMin, expoMax)), 1);
}

uint16_t PlBase::ClampGain(uint16_t gain) const {
  return std::clamp(gain, plModel.gainMin, std::max(plModel.gainMin, plModel.gainMax));
}

HRESULT PlBase::PlbSetExpoTime(uint32_t time) {
  if (!(Flags() & modelflag::kSensorKind)) return S_OK;
  LOG_DEBUG("%s: %u", "PlbSetExpoTime", time);
  if ((Flags() & modelflag::kPreciseFrameRate) && preciseRate == 0) {
    LOG_DEBUG("%s: sfalse, precise is zero", "PlbSetExpoTime");
    return S_FALSE;
  }
  if (!opened || !device) return S_OK;
  HRESULT hr = device->SetExpoTime(time);
  if (hr < 0) return hr;
  if (Caps() & devcap::kSequencer) hr = device->SetSequencerExpoTime(0, time);
  return hr < 0 ? hr : S_OK;
}

HRESULT PlBase::PlbSetExpoGain(uint16_t gain) {
  if (!(Flags() & modelflag::kSensorKind)) return S_OK;
  LOG_DEBUG("%s: %hu", "PlbSetExpoGain", gain);
  if (!opened || !device) return S_OK;
  HRESULT hr = device->SetExpoGain(gain);
  if (hr < 0) return hr;
  if (Caps() & devcap::kSequencer) hr = device->SetSequencerGain(0, gain);
  return hr < 0 ? hr : S_OK;
}

HRESULT PlBase::ExpoProcTime(bool force) {
  if (!HasPipeline()) return E_UNEXPECTED;
  const uint32_t t = DeviceTime();
  LOG_DEBUG("%s: %u, force = %s", "ExpoProcTime", t, YesNo(force));
  {
    std::lock_guard<std::recursive_mutex> lock(expoWriteMutex);
    if (!force && t == lastExpoTime) return S_OK;
    lastExpoTime = t;
    LOG_DEBUG("%s: real = %u", "ExpoProcTime", t);
    const HRESULT hr = PlbSetExpoTime(t);
    if (hr < 0) return hr;
  }
  if (exposureNotify) exposureNotify();
  return S_OK;
}

HRESULT PlBase::ExpoProcGain(uint16_t gain, bool force) {
  LOG_DEBUG("%s: %hu, force = %s", "ExpoProcGain", gain, YesNo(force));
  const uint16_t g = ClampGain(gain);
  {
    std::lock_guard<std::recursive_mutex> lock(expoWriteMutex);
    if (!force && g == lastGain) return S_OK;
    lastGain = g;
    LOG_DEBUG("%s: %hu", "ExpoProcGain", g);
    const HRESULT hr = PlbSetExpoGain(g);
    if (hr < 0) return hr;
  }
  if (exposureNotify) exposureNotify();
  return S_OK;
}

HRESULT PlBase::SendBoth(uint32_t t, uint16_t g) {
  LOG_DEBUG("%s: both = %u, %hu", "ExpoProcBoth", t, g);
  LOG_DEBUG("%s: %u, %hu", "PlbSetExpoBoth", t, g);
  if (!opened || !device) return S_OK;
  HRESULT hr = device->SetExpoBoth(t, g);
  if (hr < 0 || !(Caps() & devcap::kSequencer)) return hr;
  hr = device->SetSequencerExpoTime(0, t);
  if (hr < 0) return hr;
  return device->SetSequencerGain(0, g);
}

HRESULT PlBase::ExpoProcBoth(uint16_t gain) {
  LOG_DEBUG("%s: %hu, force = %s", "ExpoProcBoth", gain, "false");
  if (!HasPipeline()) return E_UNEXPECTED;
  const uint32_t t = DeviceTime();
  const uint16_t g = ClampGain(gain);
  {
    std::lock_guard<std::recursive_mutex> lock(expoWriteMutex);
    if (t == lastExpoTime && g == lastGain) return S_FALSE;
    const bool timeChanged = t != lastExpoTime, gainChanged = g != lastGain;
    lastGain = g, lastExpoTime = t;
    HRESULT hr = S_OK;
    if (Caps() & devcap::kExpoBoth) {
      hr = SendBoth(t, g);
    } else {
      if (timeChanged) {
        LOG_DEBUG("%s: time, real = %u", "ExpoProcBoth", t);
        hr = PlbSetExpoTime(t);
      }
      if (hr >= 0 && gainChanged) {
        LOG_DEBUG("%s: gain = %hu", "ExpoProcBoth", g);
        hr = PlbSetExpoGain(g);
      }
    }
    if (hr < 0) return hr;
  }
  if (exposureNotify) exposureNotify();
  return S_OK;
}

HRESULT PlBase::CallExpoProcTime() {
  LOG_DEBUG("%s", "CallExpoProcTime");
  return ExpoProcTime(true);
}

HRESULT PlBase::CallExpoProcGain() {
  LOG_DEBUG("%s", "CallExpoProcGain");
  uint16_t gain = 0;
  if (!WithPipeline(*this, [&](auto* p) {
        std::lock_guard<std::mutex> lock(p->aeMutex);
        gain = p->settings.ExposureAGain;
      }))
    return E_UNEXPECTED;
  return ExpoProcGain(gain, true);
}

HRESULT PlBase::CallExpoProcBoth() {
  LOG_DEBUG("%s", "CallExpoProcBoth");
  const HRESULT hr = CallExpoProcTime();
  if (hr < 0) return hr;
  return CallExpoProcGain();
}

HRESULT PlBase::SetExpoTime(uint32_t time) {
  LOG_DEBUG("%s: %u", "SetExpoTime", time);
  if (time < expoMin || time > expoMax) return E_INVALIDARG;
  HRESULT hr = E_UNEXPECTED;
  WithPipeline(*this, [&](auto* p) { hr = pl::PL_SetExpoTime(p, time); });
  if (hr < 0) return hr;
  if (device && device->triggerMode != 0)
    triggerExpoTime = time;
  else
    videoExpoTime = time;
  const HRESULT sent = ExpoProcTime(false);
  return sent < 0 ? sent : hr;
}

HRESULT PlBase::SetExpoGain(uint16_t gain) {
  LOG_DEBUG("%s: %hu", "SetExpoGain", gain);
  if (gain < plModel.gainMin || gain > plModel.gainMax) return E_INVALIDARG;
  if (!HasPipeline()) return E_UNEXPECTED;
  LOG_DEBUG("%s: %hu", "PL_SetExpoGain", gain);
  const uint16_t g = ClampGain(gain);
  WithPipeline(*this, [&](auto* p) {
    std::lock_guard<std::mutex> lock(p->aeMutex);
    p->lastGain = p->settings.ExposureAGain = g;
    p->aeState = p->aeCounter = 0;
  });
  const HRESULT hr = ExpoProcGain(gain, false);
  return hr < 0 ? hr : S_OK;
}

HRESULT PlBase::SetAutoExpoEnable(int32_t mode) {
  LOG_DEBUG("%s: %d", "SetAutoExpoEnable", mode);
  if (!HasPipeline()) return E_UNEXPECTED;
  LOG_DEBUG("%s: %d", "PL_SetAutoExpoEnable", mode);
  WithPipeline(*this, [&](auto* p) {
    std::lock_guard<std::mutex> lock(p->aeMutex);
    if (mode != 0) RearmAutoExposure(p, plModel.aeStepInterval);
    p->settings.AutoExposureEnable = static_cast<uint32_t>(mode);
  });
  return ExpoProcTime(false);
}

HRESULT PlBase::SetAutoExpoTarget(uint8_t target) {
  LOG_DEBUG("%s: %hhu", "SetAutoExpoTarget", target);
  if (target < kTargetMin || target > kTargetMax) return E_INVALIDARG;
  if (!HasPipeline()) return E_UNEXPECTED;
  LOG_DEBUG("%s: %hhu", "PL_SetAutoExpoTarget", target);
  HRESULT hr = S_OK;
  WithPipeline(*this, [&](auto* p) {
    std::lock_guard<std::mutex> lock(p->aeMutex);
    if (p->settings.AutoExposureTarget == target) {
      hr = S_FALSE;
      return;
    }
    RearmAutoExposure(p, plModel.aeStepInterval);
    p->settings.AutoExposureTarget = target;
  });
  return hr;
}

HRESULT PlBase::SetAutoExpoRange(uint32_t maxT, uint32_t minT, uint16_t maxG, uint16_t minG) {
  LOG_DEBUG("%s: %u, %u, %hu, %hu", "SetAutoExpoRange", maxT, minT, maxG, minG);
  if (maxT == 0) maxT = kAeTimeDefault;
  if (maxT > kAeTimeCeiling) return E_INVALIDARG;
  const bool gains = plModel.gainRange();
  if (gains) {
    if (maxG == 0) maxG = kAeGainMaxDefault;
    if (maxG < kAeGainFloor || maxG > kAeGainCeiling) return E_INVALIDARG;
    if (minG == 0) minG = kAeGainFloor;
    if (minG < kAeGainFloor) return E_INVALIDARG;
    if (maxT < minT || maxG < minG) {
      LOG_ERROR("%s: bad range, %u, %u, %hu, %hu", "SetAutoExpoRange", maxT, minT, maxG, minG);
      return E_INVALIDARG;
    }
  } else if (maxT < minT) {
    LOG_ERROR("%s: bad range, %u, %u", "SetAutoExpoRange", maxT, minT);
    return E_INVALIDARG;
  }
  aeMaxTime = maxT, aeMinTime = minT;
  if (gains) aeMaxGain = maxG, aeMinGain = minG;
  if (!WithPipeline(*this, [&](auto* p) { pl::PL_SetAutoExpoRange(p, maxT, minT, maxG, minG); })) return E_UNEXPECTED;
  return S_OK;
}

HRESULT PlBase::SetMaxAutoExpoTimeGain(uint32_t t, uint16_t g) {
  LOG_DEBUG("%s: %u, %hu", "SetMaxAutoExpoTimeGain", t, g);
  if (t > kAeTimeCeiling) return E_INVALIDARG;
  if (t == 0) t = kAeTimeDefault;
  const bool gains = plModel.gainRange();
  if (gains) {
    if (g > kAeGainCeiling) return E_INVALIDARG;
    if (g == 0) g = kAeGainMaxDefault;
    if (t < aeMinTime || g < aeMinGain) {
      LOG_ERROR("%s: min = %u, %hu, set = %u, %hu", "SetMaxAutoExpoTimeGain", aeMinTime, aeMinGain, t, g);
      return E_INVALIDARG;
    }
  } else if (t < aeMinTime) {
    LOG_ERROR("%s: min = %u, set = %u", "SetMaxAutoExpoTimeGain", aeMinTime, t);
    return E_INVALIDARG;
  }
  aeMaxTime = t;
  if (Store()) cfg->PutUInt("AeMaxTime", t);
  if (gains) {
    aeMaxGain = g;
    if (Store()) cfg->PutUShort("AeMaxGain", g);
  }
  return WithPipeline(*this,
                      [&](auto* p) {
                        std::lock_guard<std::mutex> lock(p->aeMutex);
                        if (std::min(t, p->expoMax) >= p->expoMin) p->aeMaxTime = std::min(t, p->expoMax);
                        const uint16_t top = std::min(g, plModel.gainMax);
                        if (gains && g != 0 && top >= plModel.gainMin) p->aeMaxGain = top;
                        LOG_DEBUG("%s: %u, %hu", "PL_SetMaxAutoExpoTimeGain", p->aeMaxTime, p->aeMaxGain);
                      })
             ? S_OK
             : E_UNEXPECTED;
}

HRESULT PlBase::SetMinAutoExpoTimeGain(uint32_t t, uint16_t g) {
  LOG_DEBUG("%s: %u, %hu", "SetMinAutoExpoTimeGain", t, g);
  const bool gains = plModel.gainRange();
  if (t > aeMaxTime || (gains && g > aeMaxGain)) {
    if (gains)
      LOG_ERROR("%s: max = %u, %hu, set = %u, %hu", "SetMinAutoExpoTimeGain", aeMaxTime, aeMaxGain, t, g);
    else
      LOG_ERROR("%s: max = %u, set = %u", "SetMinAutoExpoTimeGain", aeMaxTime, t);
    return E_INVALIDARG;
  }
  aeMinTime = t;
  if (gains) aeMinGain = g;
  return WithPipeline(*this,
                      [&](auto* p) {
                        std::lock_guard<std::mutex> lock(p->aeMutex);
                        const uint32_t m = std::max(t, p->expoMin);
                        if (t != 0 && m <= p->expoMax) p->aeMinTime = m;
                        const uint16_t low = std::max(g, plModel.gainMin);
                        if (gains && g != 0 && low <= plModel.gainMax) p->aeMinGain = low;
                        LOG_DEBUG("%s: %u, %hu", "PL_SetMinAutoExpoTimeGain", p->aeMinTime, p->aeMinGain);
                      })
             ? S_OK
             : E_UNEXPECTED;
}

HRESULT PlBase::PL_SetLightFrquency(uint8_t frequency) {
  if (frequency >= 3) return E_INVALIDARG;
  if (!HasPipeline()) return E_UNEXPECTED;
  LOG_DEBUG("%s: %u", "PL_SetLightFrquency", unsigned{frequency});
  bool same = false;
  WithPipeline(*this, [&](auto* p) {
    std::lock_guard<std::mutex> lock(p->aeMutex);
    same = p->settings.HZ50 == frequency;
    p->settings.HZ50 = frequency;
  });
  if (same) return S_FALSE;
  ExpoProcTime(false);
  return S_OK;
}

void PlBase::ReapplyExpoTime() {
  if (!Store()) return;
  SetExpoTime(device && device->triggerMode != 0 ? triggerExpoTime : videoExpoTime);
}

void PlBase::BindHistogram(void (*fn)(const float*, const float*, const float*, const float*, void*), void* ctx,
                           int32_t count) {
  const auto bind = [&](auto* p) {
    p->histogramHook = {fn, ctx};
    p->histogramRequest.store(static_cast<uint32_t>(count));
  };
  // A pipeline made later takes the kept pair (PlbNew).
  SettingsLock lock(*this);
  histogramFn = fn;
  histogramCtx = ctx;
  histogramCount = count;
  if (pipeline8) bind(pipeline8);
  if (pipeline16) bind(pipeline16);
}

}  // namespace vantrel
