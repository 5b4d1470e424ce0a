// CUsb::UsbGrabFrame: one frame as a series of block reads, several in
// flight, each completed block checked and copied by OnGrabPacket. The read
// is four steps over one record kept on the stack: submit the free request
// slots, wait for the oldest read, recover from an I/O error, and drain what
// is still in flight. Nothing is allocated per frame.
#include <algorithm>
#include <chrono>
#include <thread>

#include "base/dllcfg.h"
#include "base/trace.h"
#include "device/catalogue.h"
#include "host/clock.h"
#include "host/usb_driver.h"
#include "usb/cusb.h"
#include "usb/handle_table.h"

namespace vantrel {
namespace {

void SleepMs(uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// A frame's time-out follows a long exposure (an hour and more), so it is
// counted on the device clock, which a test on a simulated camera drives:
// the wait blocks in short slices of real time and reads the clock between
// them. The events still end the wait at once.
constexpr uint32_t kFrameWaitSliceMs = 20;
// How long the reads still in flight get to end once a frame is given up.
constexpr uint32_t kOutstandingWaitMs = 5000;

DWORD WaitForFrameEvents(Event* const* events, DWORD count, uint32_t timeoutMs) {
  if (timeoutMs == host::INFINITE) return host::WaitForEvents(events, count, false, timeoutMs);
  const uint32_t start = host::TickCountMs();
  uint32_t elapsed = 0;
  for (;;) {
    const DWORD w = host::WaitForEvents(events, count, false, std::min(timeoutMs - elapsed, kFrameWaitSliceMs));
    if (w != host::WAIT_TIMEOUT) return w;
    elapsed = host::TickCountMs() - start;
    if (elapsed >= timeoutMs) return host::WAIT_TIMEOUT;
  }
}

// Where a read failed, as the error trace numbers it for whoever reads the
// log (the codes the trace has always carried).
enum class FailedAt : int { kSubmit = 3596, kTimeout = 3636, kCompletion = 3669 };

// What the main loop ends with.
enum class Next { kFinish, kDrain, kRecover };

// One UsbGrabFrame call. The order list holds the submitted slots from the
// oldest not yet completed (head) to the newest (submitted - 1); no more
// than the request slots are ever in flight, so it is a ring of that size.
struct FrameRead {
  CUsb& usb;
  Event* stop;
  uint32_t timeoutMs;
  GrabPlan plan{};
  uint32_t order[kMaxRequestSlots] = {};
  uint32_t head = 0;
  uint32_t submitted = 0;
  bool busy[kMaxRequestSlots] = {};
  uint32_t read[kMaxRequestSlots] = {};
  DWORD error = 0;  // the Windows error of a failed submission or completion

  uint32_t& At(uint32_t i) { return order[i % kMaxRequestSlots]; }

  void TraceFailure(FailedAt at, DWORD e) const {
    LOG_ERROR("%s: errno = %u, line = %d, blocksize = %u, framesize = %u, timeout = %u, blocknum = %u", "UsbGrabFrame",
              e, static_cast<int>(at), usb.blockSize, plan.frameSize, timeoutMs, plan.blocks);
  }

  BOOL Request(uint32_t s, DWORD* got) {
    host::OVERLAPPED& ov = usb.requestOverlapped[s];
    if (usb.kernelDriver) return host::ReadFile(usb.device, usb.requestBuffer[s], usb.blockSize, got, &ov);
    if (usb.winusb)
      return WinUsb().ReadPipe(usb.winusb, static_cast<uint8_t>(usb.endpoint | 0x80), usb.requestBuffer[s],
                               usb.blockSize, got, &ov);
    host::SetLastError(host::kErrorInvalidHandle);
    return 0;
  }

  // Every free slot reads one more block, while blocks are left to ask for.
  // False on a submission error (kept in `error`).
  bool Submit() {
    for (uint32_t s = 0; s < usb.requestSlots && submitted < plan.blocks; ++s) {
      if (busy[s]) continue;
      host::OVERLAPPED& ov = usb.requestOverlapped[s];
      ov = host::OVERLAPPED{};
      ov.hEvent = usb.requestEvent[s];
      usb.requestEvent[s]->Reset();
      if (Cfg().SlowUsbGrab != 0xFFFFFFFFu) SleepMs(Cfg().SlowUsbGrab);
      DWORD got = 0;
      const BOOL ok = Request(s, &got);
      if (!ok && host::GetLastError() != host::kErrorIoPending) {
        error = host::GetLastError();
        TraceFailure(FailedAt::kSubmit, error);
        return false;
      }
      if (ok) usb.requestEvent[s]->Set();
      At(submitted++) = s;
      busy[s] = true;
    }
    return true;
  }

  // The reads still outstanding become the first blocks of a new attempt.
  void Restart() {
    uint32_t outstanding[kMaxRequestSlots];
    const uint32_t n = submitted - head;
    for (uint32_t i = 0; i < n; ++i) outstanding[i] = At(head + i);
    for (uint32_t i = 0; i < n; ++i) order[i] = outstanding[i];
    submitted = n;
    head = 0;
    plan.done.store(0);
    if (usb.blockPlan) Calc2630(plan);
  }

  bool Fetch(uint32_t s, DWORD* got) {
    return usb.kernelDriver ? host::GetOverlappedResult(usb.device, &usb.requestOverlapped[s], got, 0)
                            : WinUsb().GetOverlappedResult(usb.winusb, &usb.requestOverlapped[s], got, 0);
  }

  // Submits and waits block by block until the frame is whole or the read
  // must end; `result` is what the call answers unless a later step says
  // otherwise.
  Next Wait(bool noPacket, uint32_t retryLimit, void* context, GrabResult* result) {
    uint32_t retries = 0;
    while (plan.done.load() < plan.blocks) {
      if (!Submit()) return Next::kRecover;
      const uint32_t s = At(head);
      Event* events[2] = {stop, usb.requestEvent[s]};
      const DWORD w =
          stop ? WaitForFrameEvents(events, 2, timeoutMs) : WaitForFrameEvents(events + 1, 1, timeoutMs) + 1;
      if (w == host::WAIT_OBJECT_0) {
        *result = GrabResult::kNoFrame;
        return Next::kDrain;
      }
      if (w == host::WAIT_TIMEOUT || w == host::WAIT_TIMEOUT + 1) return TimedOut(noPacket, result);
      if (w != host::WAIT_OBJECT_0 + 1) {
        usb.AbortPipe();
        *result = GrabResult::kFailed;
        return Next::kFinish;
      }
      DWORD got = 0;
      if (!Fetch(s, &got)) {
        error = host::GetLastError();
        TraceFailure(FailedAt::kCompletion, error);
        busy[s] = false;
        return Next::kRecover;
      }
      usb.recoveryBudget = static_cast<int32_t>(usb.requestSlots) + 1;
      busy[s] = false;
      ++head;
      read[s] = got;
      if (got) ++usb.blocksReceived;
      if (usb.OnGrabPacket(plan, s, context)) continue;
      ++usb.badBlocks;
      if (retries < retryLimit) {
        ++retries;
        ++usb.blockRetries;
        LOG_DEBUG("%s: retry = %d", "UsbGrabFrame", static_cast<int>(retries));
        Restart();
        continue;
      }
      LOG_ERROR("%s: retry give up, %d >= %d", "UsbGrabFrame", static_cast<int>(retries), static_cast<int>(retryLimit));
      ++usb.readsGivenUp;
      *result = GrabResult::kNoFrame;
      return Next::kDrain;
    }
    return Next::kFinish;
  }

  // The oldest read did not complete in time: the pipe is reset; with the
  // no-packet rule armed that is the frame's answer.
  Next TimedOut(bool noPacket, GrabResult* result) {
    TraceFailure(FailedAt::kTimeout, host::kErrorSemTimeout);
    usb.AbortPipe();
    host::SleepMs(20);
    LOG_DEBUG("%s", "ResetPipe");
    usb.ResetPipe();
    host::SleepMs(30);
    if (!noPacket) {
      *result = GrabResult::kNoFrame;
      return Next::kDrain;
    }
    usb.AbortPipe();
    *result = GrabResult::kNoPacket;
    return Next::kFinish;
  }

  // A failed submission or completion: an aborted pipe is a stop, a device
  // gone is final, any other error resets the pipe while the recovery budget
  // lasts.
  Next Recover(GrabResult* result) {
    *result = GrabResult::kNoFrame;
    if (error == host::kErrorOperationAborted) return Next::kDrain;
    bool gone = usb.IsDeviceGone(error);
    if (!gone && usb.recoveryBudget >= 1) {
      --usb.recoveryBudget;
      usb.AbortPipe();
      host::SleepMs(20);
      usb.ResetPipe();
      host::SleepMs(50);
      gone = usb.IsDeviceGone(error);
      if (!gone) return Next::kDrain;
    }
    usb.AbortPipe();
    *result = gone ? GrabResult::kDeviceGone : GrabResult::kFailed;
    return Next::kFinish;
  }

  // Waits out the reads still in flight (the stop ends the wait at once);
  // kNoFrame when they ended or the stop came, kFailed when they did not.
  GrabResult Drain() {
    bool first = true;
    for (;;) {
      Event* events[kMaxRequestSlots + 1];
      uint32_t slots[kMaxRequestSlots];
      DWORD n = 0, busyCount = 0;
      if (stop) events[n++] = stop;
      for (uint32_t s = 0; s < usb.requestSlots; ++s)
        if (busy[s]) {
          events[n++] = usb.requestEvent[s];
          slots[busyCount++] = s;
        }
      if (busyCount == 0) return GrabResult::kNoFrame;
      if (first && timeoutMs > kOutstandingWaitMs) usb.AbortPipe();
      first = false;
      const DWORD w = host::WaitForEvents(events, n, false, timeoutMs);
      const DWORD base = stop ? 1 : 0;
      if (stop && w == host::WAIT_OBJECT_0) {
        // Stopped: the reads still in flight are ended here, so none outlives
        // the call and the next frame starts on an idle pipe.
        usb.AbortPipe();
        return Finish(GrabResult::kNoFrame);
      }
      if (w == host::WAIT_TIMEOUT || w >= base + busyCount) {
        usb.AbortPipe();
        return GrabResult::kFailed;
      }
      busy[slots[w - base]] = false;
    }
  }

  // A frame given up waits for the reads still in flight before it returns.
  GrabResult Finish(GrabResult result) {
    Event* outstanding[kMaxRequestSlots];
    DWORD n = 0;
    for (uint32_t s = 0; s < usb.requestSlots; ++s)
      if (busy[s]) outstanding[n++] = usb.requestEvent[s];
    if (n && host::WaitForEvents(outstanding, n, true, kOutstandingWaitMs) == host::WAIT_TIMEOUT)
      return GrabResult::kFailed;
    return result;
  }
};

}  // namespace

GrabResult CUsb::ReadFrameBlocks(uint8_t* frame, Event* stop, uint32_t frameSize, uint32_t timeoutMs, uint32_t blocks,
                                 void* context) {
  if (device == host::INVALID_HANDLE_VALUE || !requestSlots || !blockSize || !requestEvent[0])
    return GrabResult::kFailed;
  const ModelSlot* slot = SlotOf(model);
  const uint32_t retryLimit = (slot ? slot->modeWordA : 0) * (blockPlan ? 3 : 1);
  const bool noPacket = noPacketTimeout && triggerMode == 0;
  if (noPacket && noPacketTimeout < timeoutMs) timeoutMs = noPacketTimeout;
  FrameRead r{*this, stop, timeoutMs};
  GrabPlan& plan = r.plan;
  plan.frame = frame;
  plan.frameSize = frameSize;
  plan.blockSize = blockSize;
  plan.read = r.read;
  if (blockPlan) {
    Calc2630(plan);
  } else {
    PlanBlocks(plan);
    if (blocks) plan.blocks = blocks;
  }
  LOG_VERBOSE("%s: blocksize = %u, framesize = %u, timeout = %u, blocknum = %u, lastbytes = %u", "UsbGrabFrame",
              blockSize, frameSize, timeoutMs, plan.blocks, plan.lastBytes);

  GrabResult result = GrabResult::kFrame;
  Next next = r.Wait(noPacket, retryLimit, context, &result);
  if (next == Next::kRecover) next = r.Recover(&result);
  if (next == Next::kDrain) return r.Drain();
  if (result == GrabResult::kFrame) {
    readsGivenUp = 0;
    return GrabResult::kFrame;
  }
  return r.Finish(result);
}

int CUsb::UsbGrabFrame(uint8_t* frame, Event* stop, uint32_t frameSize, uint32_t timeoutMs, uint32_t blocks,
                       void* context) {
  return static_cast<int>(ReadFrameBlocks(frame, stop, frameSize, timeoutMs, blocks, context));
}

}  // namespace vantrel
