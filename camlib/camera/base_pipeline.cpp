// BaseImpl: the pipeline thread. It takes each filled front buffer, limits
// the frame rate, finds the frame's destination (the host's buffer, a back
// buffer in pull mode, or one scratch image) and hands the frame on through
// pipeline_accept. After a fatal grab error it tells the host once.
#include <chrono>
#include <thread>

#include "base/implcfg.h"
#include "base/trace.h"
#include "camera/base_impl.h"
#include "camera/events.h"
#include "device/cam.h"
#include "device/catalogue.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "host/overlapped.h"

namespace vantrel {
namespace {

constexpr int32_t kInterrupting = 1, kInterrupted = 2;
constexpr uint32_t kFilledWaitMs = 1000;
constexpr int kDeviceRemoved = -2;

void Sleep2Ms() { std::this_thread::sleep_for(std::chrono::milliseconds(2)); }

}  // namespace

bool BaseImpl::RawModeOn() const { return cfg && cfg->rawMode; }

bool BaseImpl::NewestOnly() const { return pl && pl->realtime != 0 && VideoMode(); }

// The end of a stream that a grab error ended: one data callback without
// data, then the removal or error event.
void BaseImpl::EndOfStream() {
  if (dataCallbackExt)
    dataCallbackExt(nullptr, nullptr, 0, nullptr, nullptr, 0, nullptr, 0, 0, dataCtx);
  else if (dataCallbackV4)
    dataCallbackV4(nullptr, nullptr, 0, dataCtx);
  else if (dataCallbackV2)
    dataCallbackV2(nullptr, nullptr, 0, dataCtx);
  else if (dataCallbackV1)
    dataCallbackV1(nullptr, nullptr, 0, dataCtx);
  EvtCallback(grabStatus.load() == kDeviceRemoved ? evt::kDisconnected : evt::kError);
}

// The scratch image of push mode without a buffer callback; null when it
// cannot be had. Its pages read as zero (the fourth sample of four-sample
// output, which no stage computes, stays 0) and cost memory only once a
// frame is written into them: a region's frames touch only their own bytes,
// and the first frame does not wait for a frame-sized fill.
uint8_t* BaseImpl::PushScratch() {
  if (pushScratch.empty() && device)
    pushScratch = host::ZeroPages(maxFrameBytes(device->BinnedWidth(), device->BinnedHeight(), pl ? pl->rgbMode : 0));
  return pushScratch.data();
}

bool BaseImpl::AllowFrame(bool still) {
  std::lock_guard<std::mutex> lock(rateMutex);
  const uint32_t now = host::TickCountMs();
  if (!allowFrame(still || !VideoMode(), now)) return false;
  addDelivered(now);
  return true;
}

// One filled front buffer through delivery; false when the stream must end.
bool BaseImpl::DeliverFrame(FrontBuffer* b, bool still) {
  if (still) b->info.flag |= kInfoStreamStill;
  if (!AllowFrame(still)) {
    DroppedFrame(b);
    putFree(b);
    return true;
  }
  BackBuffer back{};
  uint8_t *destination = nullptr, *second = nullptr, *third = nullptr;
  if (PullMode()) {
    uint32_t waits = 0;
    // A host that pulls no live frame keeps every back buffer; a live frame
    // gives way to a still request waiting behind it, which the loop serves
    // next (a still grab needs no back buffer, and a still from the stream
    // takes a still buffer when no back buffer is free).
    const bool got = (still && TakeStreamStillBack(&back)) ||
                     backBuffers.PopFree(&back, pipelineState, &waits, still ? nullptr : &snapPending);
    if (waits) {
      stats[stat::kBackFull] += waits;
      LOG_DEBUG("%s: full back buffer, %u", "pop_backbuffer", waits);
    }
    if (!got) {
      putFilledFront(b);
      return true;
    }
    destination = back.data;
  } else if (bufferCallback) {
    void *first = nullptr, *raw = nullptr, *wide = nullptr;
    bufferCallback(0, &first, &raw, &wide, b->pixelFormat, dataCtx);
    destination = static_cast<uint8_t*>(first);
    second = static_cast<uint8_t*>(raw);
    third = static_cast<uint8_t*>(wide);
  } else if (!RawModeOn()) {
    destination = PushScratch();
    if (!destination) {
      LOG_DEBUG("%s: %d", "GrabError", -1);
      grabStatus = -1;
      stopThread();
      putFree(b);
      return false;
    }
  }
  if (!destination && !RawModeOn()) {
    putFree(b);
    return true;
  }
  // A frame the pipeline could not process (no memory for its work image)
  // ends the stream on an error, as a push scratch image that cannot be had
  // does: the host hears of it instead of missing frames without a word.
  if (pipeline_accept(b, PullMode() ? &back : nullptr, destination, second, third, still) < 0) {
    LOG_DEBUG("%s: %d", "GrabError", -1);
    grabStatus = -1;
    stopThread();
    putFree(b);
    return false;
  }
  if (!RawModeOn()) putFree(b);
  return true;
}

void BaseImpl::thread_pipeline() {
  LOG_DEBUG("%s: <--", "thread_pipeline");
  Event* waits[2] = {filledEvent.get(), deviceEvent.get()};
  StillService still;
  for (;;) {
    if (pipelineState.load() == 0 || grabStatus.load() < 0) {
      if (grabStatus.load() < 0) EndOfStream();
      break;
    }
    int32_t expected = kInterrupting;
    if (pipelineState.compare_exchange_strong(expected, kInterrupted) || expected == kInterrupted) {
      Sleep2Ms();
      continue;
    }
    // A snap parks live delivery: the still grab owns the device until it
    // returns.
    const bool stillGrab = NextSnapRequest(still);
    if (paused.load() || stillGrab) {
      flushFilled();
      if (stillGrab) {
        still_grab(still.request);
        continue;
      }
    } else if (FrontBuffer* b = NewestOnly() ? popFilledNewest() : popFilled()) {
      if (!RawStreamStill(still, b)) DeliverFrame(b, still.streamStill);
      CountStreamStill(still);
      continue;
    } else {
      HoldStreamStill(still);
    }
    host::WaitForEvents(waits, waits[1] ? 2 : 1, false, kFilledWaitMs);
  }
  LOG_DEBUG("%s: -->", "thread_pipeline");
}

}  // namespace vantrel
