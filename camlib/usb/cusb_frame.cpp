// CUsb::UsbGrabFrame: one frame as a series of block reads, several in
// flight, each completed block checked and copied by OnGrabPacket.
#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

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

// The state of one UsbGrabFrame call.
struct FrameRead {
  GrabPlan plan{};
  std::vector<uint32_t> order;  // slots in submission order
  uint32_t head = 0;            // first not-yet-completed entry of order
  uint32_t submitted = 0;
  bool busy[kMaxRequestSlots] = {};
  uint32_t read[kMaxRequestSlots] = {};
};

}  // namespace

int CUsb::UsbGrabFrame(uint8_t* frame, Event* stop, uint32_t frameSize, uint32_t timeoutMs, uint32_t blocks,
                       void* context) {
  if (device == host::INVALID_HANDLE_VALUE || !requestSlots || !blockSize || !requestEvent[0]) return -1;
  const ModelSlot* slot = SlotOf(model);
  const uint32_t retryLimit = (slot ? slot->modeWordA : 0) * (blockPlan ? 3 : 1);
  bool noPacket = false;
  if (noPacketTimeout && triggerMode == 0) {
    noPacket = true;
    if (noPacketTimeout < timeoutMs) timeoutMs = noPacketTimeout;
  }
  FrameRead r;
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
  r.order.assign(plan.blocks + 1 + kMaxRequestSlots, 0);

  uint32_t retries = 0;
  int result = 1;
  DWORD error = 0;
  enum class Next { kLoop, kDrain, kFinish, kIoError } next = Next::kLoop;

  auto submit = [&]() -> bool {
    for (uint32_t s = 0; s < requestSlots && r.submitted < plan.blocks; ++s) {
      if (r.busy[s]) continue;
      host::OVERLAPPED& ov = requestOverlapped[s];
      ov = host::OVERLAPPED{};
      ov.hEvent = requestEvent[s];
      requestEvent[s]->Reset();
      if (Cfg().SlowUsbGrab != 0xFFFFFFFFu) SleepMs(Cfg().SlowUsbGrab);
      DWORD got = 0;
      BOOL ok;
      if (kernelDriver)
        ok = host::ReadFile(device, requestBuffer[s], blockSize, &got, &ov);
      else if (winusb)
        ok = WinUsb().ReadPipe(winusb, static_cast<uint8_t>(endpoint | 0x80), requestBuffer[s], blockSize, &got,
                               &ov);
      else {
        host::SetLastError(host::kErrorInvalidHandle);
        ok = 0;
      }
      if (!ok && host::GetLastError() != host::kErrorIoPending) {
        error = host::GetLastError();
        LOG_ERROR("%s: errno = %u, line = %d, blocksize = %u, framesize = %u, timeout = %u, blocknum = %u",
                  "UsbGrabFrame", error, 3596, blockSize, frameSize, timeoutMs, plan.blocks);
        return false;
      }
      if (ok) requestEvent[s]->Set();
      r.order[r.submitted++] = s;
      r.busy[s] = true;
    }
    return true;
  };

  auto fetch = [&](uint32_t s, DWORD* got) -> BOOL {
    return kernelDriver ? host::GetOverlappedResult(device, &requestOverlapped[s], got, 0)
                        : WinUsb().GetOverlappedResult(winusb, &requestOverlapped[s], got, 0);
  };

  while (next == Next::kLoop && plan.done.load() < plan.blocks) {
    if (!submit()) {
      next = Next::kIoError;
      break;
    }
    const uint32_t s = r.order[r.head];
    Event* events[2] = {stop, requestEvent[s]};
    const DWORD w = stop ? WaitForFrameEvents(events, 2, timeoutMs) : WaitForFrameEvents(events + 1, 1, timeoutMs) + 1;
    if (w == host::WAIT_OBJECT_0) {
      result = 0;
      next = Next::kDrain;
    } else if (w == host::WAIT_TIMEOUT || w == host::WAIT_TIMEOUT + 1) {
      LOG_ERROR("%s: errno = %u, line = %d, blocksize = %u, framesize = %u, timeout = %u, blocknum = %u",
                "UsbGrabFrame", host::kErrorSemTimeout, 3636, blockSize, frameSize, timeoutMs, plan.blocks);
      AbortPipe();
      SleepMs(20);
      LOG_DEBUG("%s", "ResetPipe");
      ResetPipe();
      SleepMs(30);
      if (noPacket) {
        result = -3;
        AbortPipe();
        next = Next::kFinish;
      } else {
        result = 0;
        next = Next::kDrain;
      }
    } else if (w != host::WAIT_OBJECT_0 + 1) {
      AbortPipe();
      result = -1;
      next = Next::kFinish;
    } else {
      DWORD got = 0;
      if (!fetch(s, &got)) {
        error = host::GetLastError();
        LOG_ERROR("%s: errno = %u, line = %d, blocksize = %u, framesize = %u, timeout = %u, blocknum = %u",
                  "UsbGrabFrame", error, 3669, blockSize, frameSize, timeoutMs, plan.blocks);
        r.busy[s] = false;
        next = Next::kIoError;
        break;
      }
      recoveryBudget = static_cast<int32_t>(requestSlots) + 1;
      r.busy[s] = false;
      ++r.head;
      r.read[s] = got;
      if (got) ++blocksReceived;
      if (OnGrabPacket(plan, s, context)) continue;
      ++badBlocks;
      if (retries < retryLimit) {
        ++retries;
        ++blockRetries;
        LOG_DEBUG("%s: retry = %d", "UsbGrabFrame", static_cast<int>(retries));
        uint32_t n = 0;
        for (uint32_t i = r.head; i < r.submitted; ++i) r.order[n++] = r.order[i];
        r.submitted = n;
        r.head = 0;
        plan.done.store(0);
        if (blockPlan) Calc2630(plan);
        continue;
      }
      LOG_ERROR("%s: retry give up, %d >= %d", "UsbGrabFrame", static_cast<int>(retries),
                static_cast<int>(retryLimit));
      ++readsGivenUp;
      result = 0;
      next = Next::kDrain;
    }
  }

  if (next == Next::kIoError) {
    if (error == host::kErrorOperationAborted) {
      result = 0;
      next = Next::kDrain;
    } else if (IsDeviceGone(error)) {
      AbortPipe();
      result = -2;
      next = Next::kFinish;
    } else if (recoveryBudget < 1) {
      AbortPipe();
      result = -1;
      next = Next::kFinish;
    } else {
      --recoveryBudget;
      AbortPipe();
      SleepMs(20);
      ResetPipe();
      SleepMs(50);
      if (IsDeviceGone(error)) {
        AbortPipe();
        result = -2;
        next = Next::kFinish;
      } else {
        result = 0;
        next = Next::kDrain;
      }
    }
  }

  if (next == Next::kDrain) {
    bool first = true;
    for (bool draining = true; draining;) {
      std::vector<Event*> events;
      std::vector<uint32_t> slots;
      if (stop) events.push_back(stop);
      for (uint32_t s = 0; s < requestSlots; ++s)
        if (r.busy[s]) {
          events.push_back(requestEvent[s]);
          slots.push_back(s);
        }
      if (slots.empty()) return 0;
      if (first && timeoutMs > 5000) AbortPipe();
      first = false;
      const DWORD w = host::WaitForEvents(events.data(), static_cast<DWORD>(events.size()), false, timeoutMs);
      const DWORD base = stop ? 1 : 0;
      if (stop && w == host::WAIT_OBJECT_0) {
        // Stopped: the reads still in flight are ended here, so none outlives
        // the call and the next frame starts on an idle pipe.
        AbortPipe();
        result = 0;
        draining = false;
        continue;
      }
      if (w == host::WAIT_TIMEOUT || w >= base + slots.size()) {
        AbortPipe();
        return -1;
      }
      r.busy[slots[w - base]] = false;
    }
  }

  // Finish: a complete frame, or wait for what is still in flight.
  if (next == Next::kLoop && result == 1) {
    readsGivenUp = 0;
    return 1;
  }
  std::vector<Event*> outstanding;
  for (uint32_t s = 0; s < requestSlots; ++s)
    if (r.busy[s]) outstanding.push_back(requestEvent[s]);
  if (!outstanding.empty() &&
      host::WaitForEvents(outstanding.data(), static_cast<DWORD>(outstanding.size()), true, 5000) ==
          host::WAIT_TIMEOUT)
    result = -1;
  return result;
}

}  // namespace vantrel
