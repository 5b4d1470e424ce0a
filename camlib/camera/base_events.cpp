// BaseImpl: event dispatch, window messages, the callback and event threads
// and the notifications of the pipeline side and the device.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "base/hresult.h"
#include "base/trace.h"
#include "camera/base_impl.h"
#include "device/cam.h"
#include "device/catalogue.h"
#include "host/window_message.h"

namespace vantrel {

namespace {

constexpr uint32_t kEventRecordBytes = 256;

// User32's PostMessageW, looked up at the first window-message start and
// kept for the life of the process.
std::atomic<host::PostMessageFn> g_postMessage{nullptr};

// Hardware event codes of the device's event pipe and the events they raise;
// a null trace raises without a line.
struct HwEvent {
  uint8_t code;
  uint32_t event;
  const char* trace;
  bool withValue;  // the uint32 at byte 1 is traced
};
constexpr HwEvent kHwEvents[] = {
    {1, evt::kExpoStart, "%s: expo start, %u", true},
    {2, evt::kExpoStop, "%s: expo stop, %u", true},
    {3, evt::kTriggerAllow, "%s: trigger allow", false},
    {4, evt::kTriggerIn, "%s: trigger in", false},
    {238, evt::kHwEvent238, nullptr, false},
};
constexpr uint8_t kHwNothing = 255;
// On a lens model these two kinds carry the lens's records to its controller.
constexpr uint8_t kLensStatus = 3, kFocusStatistics = 4;
constexpr uint32_t kLensRecordBytes = 32;  // longer than either kind

uint32_t Le32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

}  // namespace

void BaseImpl::EvtCallback(uint32_t e, uint32_t n, const void* d) {
  LOG_DEBUG("%s: evt = 0x%x, len = %u", "EvtCallback", e, n);
  if (model && (model->flag & modelflag::kGige) && (e == kLensStatus || e == kFocusStatistics)) {
    // A GigE camera sends the lens's records as events 3 and 4, without
    // their kind byte.
    std::lock_guard<std::mutex> guard(lensLock);
    if (afLens) {
      uint8_t record[kLensRecordBytes] = {static_cast<uint8_t>(e)};
      const uint32_t length = d ? std::min<uint32_t>(n, sizeof record - 1) : 0;
      if (length) std::memcpy(record + 1, d, length);
      afLens->OnEvent(record, length + 1);
      return;
    }
  }
  if (e == evt::kImage) ++stats[stat::kEvtImage];
  if (e == evt::kStillImage) ++stats[stat::kEvtStill];
  if (e > evt::kLastPublic) {
    LOG_DEBUG("%s: 0x%x", "PrivateEvent", e);
    if (e == evt::kDeviceFailed) deviceError = true;
  }
  if (eventCallbackExt) {
    eventCallbackExt(e, d, n, eventCtx);
  } else if (events.Post(e)) {
    // the callback thread delivers it
  } else if (eventCallback) {
    eventCallback(e, eventCtx);
  }
}

void BaseImpl::HWND_CALLBACK(uint32_t e, void* ctx) {
  BaseImpl* self = static_cast<BaseImpl*>(ctx);
  LOG_DEBUG("%s: 0x%x", "HWND_CALLBACK", e);
  if (e <= evt::kLastPublic) {
    const host::PostMessageFn post = g_postMessage.load();
    if (post && self) post(self->hwnd, static_cast<uint32_t>(self->message), e, 0);
    return;
  }
  LOG_DEBUG("%s: 0x%x", "PrivateEvent", e);
  if (e == evt::kDeviceFailed && self) self->deviceError = true;
}

void BaseImpl::SetEventDelivery(EventCallback fn, EventCallbackExt fnExt, void* ctx, void* window, uint32_t msg) {
  if (fn || fnExt) {
    eventCallback = fn;
    eventCallbackExt = fnExt;
    eventCtx = ctx;
    hwnd = 0;
    message = 0;
  } else if (window) {
    if (!g_postMessage.load()) g_postMessage = host::LookupPostMessageW();
    eventCallback = &BaseImpl::HWND_CALLBACK;
    eventCallbackExt = nullptr;
    eventCtx = this;
    hwnd = reinterpret_cast<uintptr_t>(window);
    message = static_cast<int32_t>(msg);
  }
}

// Delivers queued codes in raising order. A code raised while the thread
// winds down is still delivered: the queue closes only once it is empty.
void BaseImpl::thread_callback() {
  LOG_DEBUG("%s: <--", "thread_callback");
  uint32_t code = 0;
  while (events.Next(&code)) {
    if (eventCallback)
      eventCallback(code, eventCtx);
    else if (eventCallbackExt)
      eventCallbackExt(code, nullptr, 0, eventCtx);
  }
  LOG_DEBUG("%s: -->", "thread_callback");
}

void BaseImpl::thread_event() {
  LOG_DEBUG("%s: <--", "thread_event");
  uint8_t record[kEventRecordBytes];
  while (eventRun) {
    std::memset(record, 0, sizeof record);
    HRESULT hr = EnsureOpen();
    if (hr >= 0) hr = device->ReadPipe(kPipeEvents, record, sizeof record, deviceEvent.get());
    if (hr < 0) {
      LOG_DEBUG("%s: hr = 0x%08x", "thread_event", static_cast<unsigned>(hr));
      if (hr == E_INVALIDARG) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      continue;
    }
    if (!eventRun) break;
    if (record[0] == kLensStatus || record[0] == kFocusStatistics) {
      std::lock_guard<std::mutex> guard(lensLock);
      if (afLens) {
        afLens->OnEvent(record, static_cast<size_t>(hr));
        continue;
      }
    }
    OnHardwareEvent(record);
  }
  LOG_DEBUG("%s: -->", "thread_event");
}

void BaseImpl::OnHardwareEvent(const uint8_t* record) {
  const uint8_t code = record[0];
  if (code == kHwNothing) return;
  if (model && (model->flag & modelflag::kFocusMotor)) {
    const uint16_t pos = device->CheckFocusPos();
    LOG_DEBUG("%s: CheckFocusPos, %hu", "thread_event", pos);
    if (pos != focusPos) {
      focusPos = pos;
      EvtCallback(evt::kFocusPos);
    }
    return;
  }
  for (const HwEvent& h : kHwEvents) {
    if (h.code != code) continue;
    if (h.trace && h.withValue) LOG_DEBUG(h.trace, "thread_event", Le32(record + 1));
    if (h.trace && !h.withValue) LOG_DEBUG(h.trace, "thread_event");
    EvtCallback(h.event);
    return;
  }
  LOG_DEBUG("%s: 0x%hhx", "thread_event", code);
}

void BaseImpl::NotifyExpo() {
  EvtCallback(evt::kExpo);
  if (const auto cb = expoCallback.Get()) cb.fn(cb.ctx);
}

void BaseImpl::NotifyChrome() {
  EvtCallback(evt::kChrome);
  if (const auto cb = chromeCallback.Get()) cb.fn(cb.ctx);
}

void BaseImpl::NotifyTempTint(int32_t temp, int32_t tint) {
  if (const auto cb = tempTintCallback.Get()) cb.fn(temp, tint, cb.ctx);
}

void BaseImpl::NotifyWhiteBalanceGain(const int32_t gain[3]) {
  EvtCallback(evt::kWhiteBalance);
  if (const auto cb = wbGainCallback.Get()) cb.fn(gain, cb.ctx);
}

void BaseImpl::NotifyBlackBalance(const uint16_t level[3]) {
  EvtCallback(evt::kBlackBalance);
  if (const auto cb = blackBalanceCallback.Get()) cb.fn(level, cb.ctx);
}

void BaseImpl::NotifyFfcDone() { EvtCallback(evt::kFfc); }
void BaseImpl::NotifyDfcDone() { EvtCallback(evt::kDfc); }
void BaseImpl::NotifyFpncDone() { EvtCallback(evt::kFpnc); }

}  // namespace vantrel
