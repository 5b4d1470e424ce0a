// Option codes of streaming, threads and delivery: time-outs, the trigger
// mode, queue lengths, the callback and event threads, flushing and the
// saving of the per-camera store.
#include <mutex>

#include "base/implcfg.h"
#include "base/trace.h"
#include "camera/cam_eeprom.h"
#include "camera/events.h"
#include "camera/option_rules.h"
#include "device/cam.h"
#include "device/pl_base.h"

namespace vantrel {
namespace option {
namespace {

constexpr uint32_t kMinTimeout = 500;
constexpr uint32_t kMaxThreadPriority = 3;
constexpr uint32_t kMaxFrameRate = 63;
constexpr uint32_t kMinDeque = 2, kMaxDeque = 1024;

// 1: noframe timeout, ms; 0 off, 1 derived from the longest exposure.
HRESULT PutNoFrameTimeout(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: noframe timeout = %d", "putOption", value);
  const auto v = static_cast<uint32_t>(value);
  if (v > 1 && v < kMinTimeout) return E_INVALIDARG;
  return Store(cam.noFrameTimeout, v);
}
HRESULT GetNoFrameTimeout(BaseImpl& cam, int32_t* value) {
  return Out(value, static_cast<int32_t>(cam.noFrameTimeout));
}

// 2: thread priority of the grab and pipeline threads.
HRESULT PutThreadPriority(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: thread priority = %d", "putOption", value);
  if (static_cast<uint32_t>(value) > kMaxThreadPriority) return E_INVALIDARG;
  return Store(cam.threadPriority, value);
}
HRESULT GetThreadPriority(BaseImpl& cam, int32_t* value) {
  return Out(value, static_cast<int32_t>(cam.threadPriority));
}

// 4: raw output mode, kept in the per-camera configuration record.
HRESULT PutRaw(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: raw = %d", "putOption", value);
  if (!cam.cfg) return E_UNEXPECTED;
  if (cam.cfg->rawMode == (value != 0)) return S_FALSE;
  if (cam.started.load()) {
    LOG_ERROR("%s: raw, failed by started", "putOption");
    return E_UNEXPECTED;
  }
  cam.cfg->rawMode = value != 0;
  return S_OK;
}
HRESULT GetRaw(BaseImpl& cam, int32_t* value) { return Out(value, cam.cfg && cam.cfg->rawMode ? 1 : 0); }

// 5: three histograms (one per channel) for a histogram callback installed later.
HRESULT PutHistogram(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: histogram = %d", "putOption", value);
  cam.histogramAuto = value != 0;
  return S_OK;
}
HRESULT GetHistogram(BaseImpl& cam, int32_t* value) { return Out(value, cam.histogramAuto ? 1 : 0); }

// 17: the delivery throttle, frames per second.
HRESULT PutFrameRateLimit(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: framerate = %d", "putOption", value);
  if (static_cast<uint32_t>(value) > kMaxFrameRate) return E_INVALIDARG;
  std::lock_guard<std::mutex> lock(cam.rateMutex);
  cam.frameRateLimit = static_cast<uint32_t>(value);
  return S_OK;
}
HRESULT GetFrameRateLimit(BaseImpl& cam, int32_t* value) {
  if (!value) return E_POINTER;
  std::lock_guard<std::mutex> lock(cam.rateMutex);
  *value = static_cast<int32_t>(cam.frameRateLimit.load());
  return S_OK;
}

// 22: multithreaded pipeline stages.
HRESULT PutMultithread(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: multithread = %d", "putOption", value);
  if (!cam.pl) return E_UNEXPECTED;
  return StoreStopped(cam, cam.pl->multithread, value != 0);
}
HRESULT GetMultithread(BaseImpl& cam, int32_t* value) { return Out(value, cam.pl && cam.pl->multithread ? 1 : 0); }

// 28: depth of the on-board frame memory: -1, 0 or 1.
HRESULT PutDdrDepth(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: ddr depth = %d", "putOption", value);
  if (!HasFlag(cam, modelflag::kDdr)) return E_NOTIMPL;
  if (value < -1 || value > 1) return E_INVALIDARG;
  if (!cam.pl) return E_UNEXPECTED;
  const HRESULT hr = Store(cam.pl->ddrDepth, value);
  if (hr == S_OK && cam.started.load()) cam.SetDdrRealtime();
  return hr;
}
HRESULT GetDdrDepth(BaseImpl& cam, int32_t* value) { return Out(value, cam.pl ? cam.pl->ddrDepth : 0); }

// 43: the transport's no-packet time-out, ms.
HRESULT PutNoPacketTimeout(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: nopacket timeout = %d", "putOption", value);
  if (value < static_cast<int32_t>(kMinTimeout)) return E_INVALIDARG;
  if (!cam.device) return E_UNEXPECTED;
  return Store(cam.device->noPacketTimeout, value);
}
HRESULT GetNoPacketTimeout(BaseImpl& cam, int32_t* value) {
  return Out(value, cam.device ? static_cast<int32_t>(cam.device->noPacketTimeout) : 0);
}

// 47: re-arms the device's trigger.
HRESULT PutReload(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: reload = %d", "putOption", value);
  if (!(Caps(cam) & devcap::kReload)) return E_NOTIMPL;
  if (cam.device->triggerMode == 0) return E_UNEXPECTED;
  return cam.device->ResetTrigger();
}
HRESULT GetReload(BaseImpl& cam, int32_t*) { return Caps(cam) & devcap::kReload ? S_OK : E_NOTIMPL; }

// 48: events through the callback thread.
HRESULT PutCallbackThread(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: callback thread = %d", "putOption", value);
  return StoreStopped(cam, cam.callbackThreadOn, value != 0);
}
HRESULT GetCallbackThread(BaseImpl& cam, int32_t* value) { return Out(value, cam.callbackThreadOn ? 1 : 0); }

// 49 and 65: lengths of the front and back frame queues.
HRESULT PutDeque(BaseImpl& cam, uint32_t& field, const char* name, int32_t value) {
  LOG_DEBUG("%s: %s deque length = %d", "putOption", name, value);
  const auto v = static_cast<uint32_t>(value);
  if (v < kMinDeque || v > kMaxDeque) return E_INVALIDARG;
  return StoreStopped(cam, field, v);
}
HRESULT PutFrontDeque(BaseImpl& cam, int32_t value) { return PutDeque(cam, cam.frontCount, "frontend", value); }
HRESULT GetFrontDeque(BaseImpl& cam, int32_t* value) { return Out(value, static_cast<int32_t>(cam.frontCount)); }
HRESULT PutBackDeque(BaseImpl& cam, int32_t value) { return PutDeque(cam, cam.backCount, "backend", value); }
HRESULT GetBackDeque(BaseImpl& cam, int32_t* value) { return Out(value, static_cast<int32_t>(cam.backCount)); }

// 61: drops queued frames; the value is the flush mode.
HRESULT PutFlush(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: flush = %d", "putOption", value);
  const int32_t dropped = cam.flush(static_cast<uint32_t>(value), true);
  return dropped < 0 ? dropped : S_OK;
}

// 63: -1 writes the store now; 1 and 0 switch its saving at stop.
HRESULT PutDumpCfg(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: dump cfg = %d", "putOption", value);
  if (!cam.cfg || !cam.cfg->active()) return E_NOTIMPL;
  if (value == 0 || value == 1) return Store(cam.saveCfgAtStop, value != 0);
  if (value != -1) return E_INVALIDARG;
  cam.saveResolutionCfg();
  CamEeprom eeprom(cam);
  return cam.cfg->dump(&eeprom);
}
HRESULT GetDumpCfg(BaseImpl& cam, int32_t* value) {
  if (!cam.cfg || !cam.cfg->active()) return E_NOTIMPL;
  return Out(value, cam.saveCfgAtStop ? 1 : 0);
}

// 81: automatic exposure keeps running in trigger mode.
HRESULT PutAeInTrigger(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: autoexpo trigger = %d", "putOption", value);
  if (!cam.pl) return E_UNEXPECTED;
  return Store(cam.pl->aeInTrigger, value != 0);
}
HRESULT GetAeInTrigger(BaseImpl& cam, int32_t* value) { return Out(value, cam.pl && cam.pl->aeInTrigger ? 1 : 0); }

// 120: 9..15-bit samples shifted up to fill 16 bits.
HRESULT PutZeroPadding(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: zero padding = %d", "putOption", value);
  cam.zeroPadding = value != 0;
  return S_OK;
}
HRESULT GetZeroPadding(BaseImpl& cam, int32_t* value) { return Out(value, cam.zeroPadding); }

// 11: trigger mode. 3 is the external mode with the mixed mark; a model
// without trigger flags simulates the software trigger in the grab loop.
HRESULT CheckTrigger(const BaseImpl& cam, int32_t mode) {
  const uint64_t flags = Flags(cam);
  if (mode < 0 || mode > 4 || (mode == 4 && !(flags & modelflag::kSelfTrigger))) {
    LOG_ERROR("%s: trigger, invalidarg, %d", "putOption", mode);
    return E_INVALIDARG;
  }
  if (mode == 3 && (!cam.model->ioctrol || !(Caps(cam) & devcap::kMixedTrigger))) {
    LOG_ERROR("%s: trigger, mix not support", "putOption");
    return E_NOTIMPL;
  }
  const bool anyTrigger = (flags & (modelflag::kTriggerSoftware | modelflag::kTriggerExternal)) != 0;
  if (mode == 1 && anyTrigger && !(flags & modelflag::kTriggerSoftware)) {
    LOG_ERROR("%s: trigger, software not support", "putOption");
    return E_NOTIMPL;
  }
  if (mode == 2 && !(flags & modelflag::kTriggerExternal)) {
    LOG_ERROR("%s: trigger, external not support", "putOption");
    return E_NOTIMPL;
  }
  if (mode == 1 && !anyTrigger) LOG_DEBUG("%s: simulated trigger", "putOption");
  return S_OK;
}

HRESULT PutTrigger(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: trigger = %d", "putOption", value);
  if (!cam.device || !cam.model) return E_UNEXPECTED;
  const HRESULT valid = CheckTrigger(cam, value);
  if (valid < 0) return valid;
  const bool mixed = value == 3;
  const auto mode = static_cast<uint8_t>(mixed ? 2 : value);
  if (cam.device->triggerMode == mode && (mode != 2 || (cam.device->triggerParam != 0) == mixed)) {
    LOG_DEBUG("%s: trigger, sfalse", "putOption");
    return S_FALSE;
  }
  return Restarting(cam, "trigger", [&](bool streaming) {
    cam.ResetFrameRate();
    cam.device->triggerMode = mode;
    cam.device->triggerParam = mixed ? 1 : 0;
    const bool anyTrigger = HasFlag(cam, modelflag::kTriggerSoftware | modelflag::kTriggerExternal);
    if (cam.pl && cam.cfg && cam.cfg->god && anyTrigger) cam.pl->ReapplyExpoTime();
    cam.SetDdrRealtime();
    if (!streaming) return S_OK;
    cam.device->triggerSwitchResult = S_OK;
    cam.device->SetTriggerMode();
    return cam.device->triggerSwitchResult;
  });
}
HRESULT GetTrigger(BaseImpl& cam, int32_t* value) {
  if (!cam.device) return E_UNEXPECTED;
  const uint8_t mode = cam.device->triggerMode;
  return Out(value, mode == 2 && cam.device->triggerParam ? 3 : mode);
}

constexpr Row kRows[] = {
    {NX_OPTION_NOFRAME_TIMEOUT, PutNoFrameTimeout, GetNoFrameTimeout},
    {NX_OPTION_THREAD_PRIORITY, PutThreadPriority, GetThreadPriority},
    {NX_OPTION_RAW, PutRaw, GetRaw},
    {NX_OPTION_HISTOGRAM, PutHistogram, GetHistogram},
    {NX_OPTION_TRIGGER, PutTrigger, GetTrigger},
    {NX_OPTION_FRAMERATE, PutFrameRateLimit, GetFrameRateLimit},
    {NX_OPTION_MULTITHREAD, PutMultithread, GetMultithread},
    {NX_OPTION_DDR_DEPTH, PutDdrDepth, GetDdrDepth},
    {NX_OPTION_NOPACKET_TIMEOUT, PutNoPacketTimeout, GetNoPacketTimeout},
    {NX_OPTION_RELOAD, PutReload, GetReload},
    {NX_OPTION_CALLBACK_THREAD, PutCallbackThread, GetCallbackThread},
    {NX_OPTION_FRONTEND_DEQUE_LENGTH, PutFrontDeque, GetFrontDeque},
    {NX_OPTION_FLUSH, PutFlush, NoValue},
    {NX_OPTION_DUMP_CFG, PutDumpCfg, GetDumpCfg},
    {NX_OPTION_BACKEND_DEQUE_LENGTH, PutBackDeque, GetBackDeque},
    {NX_OPTION_AUTOEXP_TRIGGER, PutAeInTrigger, GetAeInTrigger},
    {NX_OPTION_ZERO_PADDING, PutZeroPadding, GetZeroPadding},
};

// Hardware-event types beside the switch itself (type 0).
bool PortType(uint32_t type) { return type == kPortLensA || (type >= evt::kExpoStart && type <= evt::kTriggerIn); }

}  // namespace

Family StreamOptions() { return FamilyOf(kRows); }

// 0x04000000 + type: type 0 switches the event thread; the other types are
// the device's event ports.
HRESULT PutHardwareEvent(BaseImpl& cam, uint32_t type, int32_t value) {
  LOG_DEBUG("%s: event hardware, type = 0x%x, value = %d", "putOption", type, value);
  if (!HasFlag(cam, modelflag::kLensPorts)) return E_NOTIMPL;
  if (type == 0) return StoreStopped(cam, cam.eventThreadOn, value != 0);
  if (!PortType(type)) return E_INVALIDARG;
  if (!cam.device) return E_UNEXPECTED;
  return cam.device->SetPortByte(type, value != 0, static_cast<uint32_t>(value));
}

HRESULT GetHardwareEvent(BaseImpl& cam, uint32_t type, int32_t* value) {
  if (!HasFlag(cam, modelflag::kLensPorts)) return E_NOTIMPL;
  if (type == 0) return Out(value, cam.eventThreadOn ? 1 : 0);
  if (!PortType(type)) return E_INVALIDARG;
  if (!cam.device) return E_UNEXPECTED;
  if (!value) return E_POINTER;
  uint32_t state = type;
  const HRESULT hr = cam.device->GetHwEvent(&state);
  if (hr < 0) return hr;
  *value = state ? 1 : 0;
  return S_OK;
}

}  // namespace option
}  // namespace vantrel
