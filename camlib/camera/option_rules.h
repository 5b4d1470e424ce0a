// The rules every option handler shares: how a read hands out its value, how
// a stored switch or number changes, and how options that change the frame
// format restart a running stream around the change.
#pragma once

#include <cstdint>

#include "base/trace.h"
#include "camera/base_impl.h"
#include "camera/options.h"
#include "device/catalogue.h"
#include "device/pl_pipeline.h"
#include "host/types.h"

namespace vantrel {
namespace option {

// Every value goes out as a whole 32-bit int; the pointer is checked after
// the handler's own guard.
inline HRESULT Out(int32_t* value, int32_t v) {
  if (!value) return E_POINTER;
  *value = v;
  return S_OK;
}

// The read of a code that is only written, and the put of one only read.
inline HRESULT NoValue(BaseImpl&, int32_t*) { return E_INVALIDARG; }
inline HRESULT RefusePut(BaseImpl&, int32_t) { return E_INVALIDARG; }

inline uint64_t Flags(const BaseImpl& cam) { return cam.model ? cam.model->flag : 0; }
inline bool HasFlag(const BaseImpl& cam, uint64_t bits) { return (Flags(cam) & bits) != 0; }
inline bool Mono(const BaseImpl& cam) { return HasFlag(cam, modelflag::kMono); }
inline const ModelSlot* SlotOf(const BaseImpl& cam) { return vantrel::SlotOf(cam.model); }
inline uint32_t Caps(const BaseImpl& cam) { return cam.device ? cam.device->GetCaps() : 0; }

// Stores `v` into `field` unless equal (S_FALSE); S_OK after a change.
template <typename T, typename V>
HRESULT Store(T& field, V v) {
  if (field == static_cast<T>(v)) return S_FALSE;
  field = static_cast<T>(v);
  return S_OK;
}

// A setting that may only change while the camera does not stream.
template <typename T, typename V>
HRESULT StoreStopped(const BaseImpl& cam, T& field, V v) {
  if (field == static_cast<T>(v)) return S_FALSE;
  if (cam.started.load()) return E_UNEXPECTED;
  field = static_cast<T>(v);
  return S_OK;
}

// Runs `f` on the pipeline that exists (8-bit first); E_UNEXPECTED without one.
template <class F>
HRESULT OnPipeline(BaseImpl& cam, F&& f) {
  HRESULT hr = E_UNEXPECTED;
  if (cam.pl) WithPipeline(*cam.pl, [&](auto* p) { hr = f(p); });
  return hr;
}

// Reads one value of the pipeline; E_UNEXPECTED without one.
template <class F>
HRESULT FromPipeline(BaseImpl& cam, int32_t* value, F&& f) {
  if (!value) return E_POINTER;
  return OnPipeline(cam, [&](auto* p) {
    *value = static_cast<int32_t>(f(p));  // NOLINT(bugprone-signed-char-misuse): signed options stay signed
    return S_OK;
  });
}

// Options that change the frame format: refused on the camera's own threads
// (they are joined here), and a running stream is stopped around `apply` and
// started again, so no frame of the old format follows the call. A restart
// that fails is the caller's result: the stream has ended.
template <typename F>
HRESULT Restarting(BaseImpl& cam, const char* name, F&& apply) {
  const HRESULT wrong = cam.CheckWrongThread();
  if (wrong < 0) return wrong;
  const bool streaming = cam.started.load();
  if (streaming) cam.stopStep();
  HRESULT hr = apply(streaming);
  if (streaming) {
    const HRESULT restarted = cam.startStep(false);
    if (restarted < 0) hr = restarted;
  }
  if (hr >= 0) LOG_DEBUG("%s: %s, ok", "putOption", name);
  return hr;
}

// The automatic-exposure tuning, defect-correction and pseudo-colour codes
// of the output family (option_tuning.cpp).
Family TuningOptions();

// The stream-side handlers of the hardware-event word (code 0x04000000, the
// event type in the low 24 bits).
HRESULT PutHardwareEvent(BaseImpl& cam, uint32_t type, int32_t value);
HRESULT GetHardwareEvent(BaseImpl& cam, uint32_t type, int32_t* value);

}  // namespace option
}  // namespace vantrel
