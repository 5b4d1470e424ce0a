// BaseImpl: operations on a running stream: parking the grab and pipeline
// loops, pause, software trigger, trigger-and-wait and flush.
#include <chrono>
#include <new>
#include <thread>

#include "base/dllcfg.h"
#include "base/hresult.h"
#include "base/trace.h"
#include "camera/base_impl.h"
#include "camera/stream_thread.h"
#include "device/cam.h"
#include "device/catalogue.h"
#include "device/pl_pipeline.h"

namespace vantrel {
namespace {

constexpr int32_t kStop = 0, kInterrupting = 1, kInterrupted = 2, kRun = 3;
constexpr uint64_t kDeviceTrigger = modelflag::kTriggerSoftware | modelflag::kTriggerExternal;
constexpr uint16_t kTriggerForever = 0xFFFF;
constexpr int32_t kTriggerCountForever = 0x7FFFFFFF;
constexpr uint32_t kWaitForever = 0xFFFFFFFF;

const char* LoopName(int32_t state) {
  constexpr const char* kNames[] = {"stop", "interrupting", "interrupted", "run"};
  return state >= kStop && state <= kRun ? kNames[state] : "na";
}

void Sleep2Ms() { std::this_thread::sleep_for(std::chrono::milliseconds(2)); }

// The handshake shared by both loops: enter parks the loop (3 to 1, the loop
// acknowledges with 2), leave releases it (2 to 3).
bool Handshake(std::atomic<int32_t>& state, bool enter, const char* name, void (*wake)(BaseImpl&), BaseImpl& self) {
  if (!enter) {
    int32_t expected = kInterrupted;
    const bool ok = state.compare_exchange_strong(expected, kRun);
    if (ok && &state == &self.grabState && self.grabInterruptEvent) self.grabInterruptEvent->Reset();
    LOG_DEBUG("%s: -->, eloop = %s", name, LoopName(state.load()));
    return true;
  }
  int32_t expected = kRun;
  if (state.compare_exchange_strong(expected, kInterrupting)) {
    wake(self);
    while (state.load() == kInterrupting) Sleep2Ms();
  }
  const bool parked = state.load() == kInterrupted;
  LOG_DEBUG("%s: <--, %s, eloop = %s", name, parked ? "true" : "false", LoopName(state.load()));
  return parked;
}

void WakeGrab(BaseImpl& self) {
  if (self.grabInterruptEvent) self.grabInterruptEvent->Set();
  if (self.freeEvent) self.freeEvent->Set();
  if (self.triggerEvent && self.device && self.device->triggerMode != 0) self.triggerEvent->Set();
}

void WakePipeline(BaseImpl& self) {
  if (self.filledEvent) self.filledEvent->Set();
  self.backBuffers.Wake();
}

}  // namespace

bool BaseImpl::interrupt_grab(bool enter) {
  if (model && (model->flag & modelflag::kNetwork)) return device && device->InterruptEngine(enter);
  if (StreamRoleOf(this) == StreamRole::kGrab) {
    LOG_DEBUG("%s: ignore, wrong thread", "interrupt_grab");
    return false;
  }
  LOG_DEBUG("%s: <--, enter = %d, eloop = %s", "interrupt_grab", enter ? 1 : 0, LoopName(grabState.load()));
  return Handshake(grabState, enter, "interrupt_grab", WakeGrab, *this);
}

bool BaseImpl::interrupt_pipeline(bool enter) {
  if (StreamRoleOf(this) == StreamRole::kPipeline) {
    LOG_DEBUG("%s: ignore, wrong thread", "interrupt_pipeline");
    return false;
  }
  LOG_DEBUG("%s: <--, enter = %d, eloop = %s", "interrupt_pipeline", enter ? 1 : 0, LoopName(pipelineState.load()));
  return Handshake(pipelineState, enter, "interrupt_pipeline", WakePipeline, *this);
}

HRESULT BaseImpl::Pause(uint8_t p) {
  LOG_DEBUG("%s: %d", "pause", static_cast<int>(p));
  if (!started) return E_UNEXPECTED;
  if (p > 1 || p == paused.load()) return S_FALSE;
  // The pause cuts the read the grab thread has pending, and its empty end
  // would look like frames staying away; nothing times out until the loop
  // is parked and the new state set.
  pausing = true;
  if (device) device->Pause(p != 0);
  const bool onGrab = StreamRoleOf(this) == StreamRole::kGrab;
  if (!onGrab) interrupt_grab(true);
  paused = p;
  lastGrabMs = 0;
  lastFrameMs = 0;
  pausing = false;
  if (!onGrab) interrupt_grab(false);
  return S_OK;
}

// One software trigger of n frames; the device triggers itself for models
// that have the trigger in hardware.
HRESULT BaseImpl::FireTrigger(uint16_t n) {
  if (!device || device->triggerMode == 0) {
    LOG_ERROR("%s: must trigger mode", "trigger");
    return E_UNEXPECTED;
  }
  if (model && (model->flag & kDeviceTrigger)) {
    if (device->loopByFrames) return FrameLoopTrigger(n);
    const HRESULT hr = device->Trigger(n);
    if (hr < 0) LOG_DEBUG("%s: failed, hr = 0x%08x", "trigger", static_cast<unsigned>(hr));
    return hr;
  }
  flush(3, true);
  triggerCount = n == kTriggerForever ? kTriggerCountForever : n;
  if (triggerEvent) triggerEvent->Set();
  return S_OK;
}

// Where the device's own loop would leave the sensor idle, a loop is the
// trigger logic armed afresh (a start in trigger mode may leave it off),
// one frame triggered and one more after each frame; any trigger ends a
// running loop with the grab loop parked, so that no trigger of the loop
// comes after it.
HRESULT BaseImpl::FrameLoopTrigger(uint16_t n) {
  const bool parked = frameLoop.exchange(false) && interrupt_grab(true);
  const bool loop = n == kTriggerForever;
  HRESULT hr = device->Trigger(loop ? 0 : n);
  if (loop && hr >= 0) {
    frameLoop = true;
    if ((hr = device->Trigger(1)) < 0) frameLoop = false;
  }
  if (parked) interrupt_grab(false);
  if (hr < 0) LOG_DEBUG("%s: failed, hr = 0x%08x", "trigger", static_cast<unsigned>(hr));
  return hr;
}

void BaseImpl::TriggerNextLoopFrame() {
  if (!frameLoop) return;
  if (VideoMode() || device->Trigger(1) < 0) frameLoop = false;
}

HRESULT BaseImpl::Trigger(uint16_t n) {
  LOG_VERBOSE("%s: %hu", "trigger", n);
  if (model && (model->flag & modelflag::kTriggerSingle) && n > 1) {
    LOG_DEBUG("%s: single trigger, num = %hu", "trigger", n);
    return E_INVALIDARG;
  }
  if (!started) return E_UNEXPECTED;
  return FireTrigger(n);
}

// The wait of a TriggerSync with wait 0: the exposure time scaled by the
// model's two constants; a product beyond 32 bits counts as 0.
uint32_t BaseImpl::TriggerSyncWaitMs() const {
  const ModelSlot* s = slot();
  const uint64_t a = s ? s->triggerTimeout[0] : 0, b = s ? s->triggerTimeout[1] : 0;
  const uint64_t expo = pl ? pl->CurrentSettings().ExposureTime : 0;
  uint64_t product = expo * a;
  if (product > 0xFFFFFFFFull) product = 0;
  return static_cast<uint32_t>((product + 50) / 100 + b);
}

HRESULT BaseImpl::TriggerSync(uint32_t wait, void* buffer, int32_t bits, int32_t rowPitch, FrameInfo* info) {
  LOG_VERBOSE("%s: waitms = %u, bits = %d, rowpitch = %d", "triggersync", wait, bits, rowPitch);
  if (!buffer) return E_POINTER;
  if (!(callbackRun && eventRun)) {
    LOG_DEBUG("%s: unexpected", "triggersync");
    return E_UNEXPECTED;
  }
  if (!PullMode()) {
    LOG_DEBUG("%s: must pull mode", "triggersync");
    return E_UNEXPECTED;
  }
  if (!triggerSyncEvent) triggerSyncEvent.reset(new (std::nothrow) Event(false, false));
  if (!triggerSyncEvent) return E_OUTOFMEMORY;
  const uint32_t flushMode = Cfg().FlushTriggerSync;
  if (flushMode) flush(2, flushMode > 1);
  triggerSyncWaiting = true;
  triggerSyncEvent->Reset();
  LOG_VERBOSE("%s: %hu", "trigger", uint16_t{1});
  if (!started || FireTrigger(1) < 0) triggerSyncWaiting = false;
  if (triggerSyncWaiting) {
    const uint32_t ms = wait == 0 ? TriggerSyncWaitMs() : wait;
    triggerSyncEvent->Wait(ms == kWaitForever ? UINT32_MAX : ms);
    triggerSyncWaiting = false;
  }
  HRESULT hr = PullImage(0, buffer, bits, rowPitch, info);
  if (hr < 0) LOG_ERROR("%s: failed, hr = 0x%08x", "triggersync", static_cast<unsigned>(hr));
  if (hr == E_PENDING) hr = RPC_E_TIMEOUT;
  return hr;
}

int32_t BaseImpl::flush(uint32_t mode, bool interrupt) {
  if (!started) return 0;
  LOG_VERBOSE("%s: %d, interrupt = %d", "flush", static_cast<int>(mode), interrupt ? 1 : 0);
  if ((mode & 1) && model && (model->flag & modelflag::kDdr) && device) {
    LOG_DEBUG("%s: ddrflush", "flush");
    const HRESULT hr = device->DdrFlush();
    if (hr < 0) return hr;
  }
  if (!(mode & 2)) return 0;
  uint32_t front = 0;
  if (PullMode()) {
    if (interrupt) {
      interrupt_grab(true);
      interrupt_pipeline(true);
    }
    front = flushFilled();
    if (interrupt) {
      interrupt_pipeline(false);
      interrupt_grab(false);
    }
  }
  const uint32_t back = backBuffers.FlushUsed();
  LOG_DEBUG("%s: front = %u, back = %u", "flush", front, back);
  return static_cast<int32_t>(front + back);
}

HRESULT BaseImpl::Flush() { return flush(3, true); }

}  // namespace vantrel
