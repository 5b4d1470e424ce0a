// BaseImpl: the grab thread of a USB camera. It reads raw frames from the
// device into free front buffers and hands them to the pipeline thread; a
// fatal read ends streaming, an empty read may raise the no-frame time-out.
#include <chrono>
#include <thread>

#include "base/dllcfg.h"
#include "base/trace.h"
#include "camera/base_impl.h"
#include "camera/events.h"
#include "device/cam.h"
#include "device/catalogue.h"
#include "device/pl_base.h"
#include "host/clock.h"

namespace vantrel {
namespace {

constexpr int32_t kInterrupting = 1, kInterrupted = 2;
constexpr uint64_t kDeviceTrigger = modelflag::kTriggerSoftware | modelflag::kTriggerExternal;
constexpr int kNoPacket = -3;
constexpr uint32_t kAutoTimeout = 1;

void Sleep2Ms() { std::this_thread::sleep_for(std::chrono::milliseconds(2)); }

}  // namespace

bool BaseImpl::SoftwareTrigger() const {
  return device && device->triggerMode != 0 && !(model && (model->flag & kDeviceTrigger));
}

bool BaseImpl::VideoMode() const { return device && device->triggerMode == 0; }

// Parks the loop for interrupt_grab, and holds it while paused.
bool BaseImpl::GrabParked() {
  int32_t expected = kInterrupting;
  return grabState.compare_exchange_strong(expected, kInterrupted) || expected == kInterrupted || paused.load() != 0;
}

void BaseImpl::thread_grab() {
  LOG_DEBUG("%s: <--", "thread_grab");
  while (grabState.load() != 0) {
    if (GrabParked()) {
      Sleep2Ms();
      continue;
    }
    bool consumed = false;
    if (SoftwareTrigger()) {
      if (--triggerCount < 0) {
        if (triggerEvent) triggerEvent->Wait(UINT32_MAX);
        continue;
      }
      consumed = true;
    }
    FrontBuffer* b = getFree();
    if (!b) {
      if (consumed) ++triggerCount;
      const uint32_t n = ++stats[stat::kFrontFull];
      LOG_DEBUG("%s: full front buffer, %u", "thread_grab", n);
      if (freeEvent) freeEvent->Wait(UINT32_MAX);
      continue;
    }
    const int r = PriPreviewFrame(b, grabInterruptEvent.get());
    if (r < 0) {
      putFreeTail(b);
      LOG_DEBUG("%s: %d", "GrabError", r);
      grabStatus = r;
      stopThread();
      break;
    }
    if (r > 0) {
      const bool dropOlder = pl && pl->realtime != 0 && VideoMode();
      putFilled(b, dropOlder);
      TriggerNextLoopFrame();
    } else {
      putFreeTail(b);
      if (consumed) ++triggerCount;
    }
  }
  LOG_DEBUG("%s: -->", "thread_grab");
}

// The no-frame time-out in milliseconds; 1 derives it from the longest
// exposure, 0 turns it off.
uint32_t BaseImpl::NoFrameTimeoutMs() const {
  if (noFrameTimeout != kAutoTimeout) return noFrameTimeout;
  const ModelSlot* s = slot();
  const uint32_t expoMax = pl ? pl->expoMax : s ? s->expoMax : 0;
  return 2u * expoMax / 1000u + 2000u;
}

// An empty grab: arms the timer on the first one, else raises 0x82 while
// video frames stay away longer than the time-out. A read that a pause cut
// raises nothing: `pausing` is read before `paused`, which Pause sets before
// it clears `pausing`, so a read cut once the pause began sees one of them.
void BaseImpl::EmptyGrab(uint32_t now) {
  lastGrabMs = now;
  if (lastFrameMs.load() == 0) {
    lastFrameMs = now;
  } else if (!pausing.load() && !paused.load() && VideoMode()) {
    const uint32_t t = NoFrameTimeoutMs();
    if (t != 0 && now - lastFrameMs.load() > t) {
      LOG_ERROR("%s: no frame timeout, timeout = %u", "PriPreviewFrame", t);
      EvtCallback(evt::kNoFrameTimeout);
    }
  }
}

// A read gave up on its frame after the whole restart budget, or the
// board's stream was stopped for good, and the host has no no-frame
// time-out that would report it.
bool BaseImpl::ReadsKeepFailing() const {
  return noFrameTimeout == 0 && device && (device->readsGivenUp > 0 || device->streamHalted.load());
}

int BaseImpl::PriPreviewFrame(FrontBuffer* frame, Event* wait) {
  LOG_VERBOSE("%s: <--", "PriPreviewFrame");
  const uint32_t now = host::MonotonicMs();
  int r = -1;
  if (pl && device) {
    pl->PlbPrepareFrame(frame);
    r = pl->GrabFrame(frame, device->BinnedWidth(), device->BinnedHeight(), wait);
  }
  if (r == 1) {
    pl->PlbAutoExposure(frame);
    lastGrabMs = now;
    lastFrameMs = now;
  } else if (r == kNoPacket) {
    EvtCallback(evt::kNoPacket);
    ++grabRetry;
    LOG_DEBUG("%s: -->, %d, grab retry = %u", "PriPreviewFrame", 0, grabRetry);
    return 0;
  } else if (r < 0) {
    ++grabErr;
    LOG_ERROR("%s: -->, %d, grab err = %u", "PriPreviewFrame", r, grabErr);
    return r;
  } else if (r == 0 && ReadsKeepFailing()) {
    // A device whose frames cannot be read would otherwise leave the host
    // waiting in silence; without a frame time-out of its own the stream
    // ends with the error event.
    ++grabErr;
    LOG_ERROR("%s: -->, frames keep failing, %u, grab err = %u", "PriPreviewFrame", device->readsGivenUp, grabErr);
    return -1;
  } else if (r == 0) {
    EmptyGrab(now);
    ++grabRetry;
    LOG_DEBUG("%s: -->, %d, grab retry = %u", "PriPreviewFrame", r, grabRetry);
    return 0;
  }
  if (frame->info.flag & kInfoSeq) {
    const uint32_t seq = frame->info.seq;
    if (seq - 1 > lastSeq) sequenceGap = seq - lastSeq - 1;
    lastSeq = seq;
  }
  ++grabOk;
  LOG_VERBOSE("%s: -->, %d, grab ok = %u", "PriPreviewFrame", r, grabOk);
  return r;
}

}  // namespace vantrel
