#include "host/overlapped.h"

#include <chrono>
#include <thread>

namespace vantrel::host {
namespace {

thread_local DWORD t_lastError = 0;

using Clock = std::chrono::steady_clock;

// The camera layer's events have no way to wake a waiter on another event,
// so a multi-event wait blocks on one of them in short slices and checks the
// others between slices: at most one slice of delay for the others.
constexpr uint32_t kSliceMs = 1;

bool AllSet(Event* const* events, DWORD count) {
  for (DWORD i = 0; i < count; ++i)
    if (events[i] && !events[i]->IsSet()) return false;
  return true;
}

// Index of the first signalled event (consuming an auto-reset one), or count.
DWORD FirstSet(Event* const* events, DWORD count) {
  for (DWORD i = 0; i < count; ++i)
    if (events[i] && events[i]->IsSet() && events[i]->Wait(0)) return i;
  return count;
}

Event* LastEvent(Event* const* events, DWORD count) {
  for (DWORD i = count; i > 0; --i)
    if (events[i - 1]) return events[i - 1];
  return nullptr;
}

}  // namespace

DWORD GetLastError() { return t_lastError; }
void SetLastError(DWORD error) { t_lastError = error; }

DWORD WaitForEvents(Event* const* events, DWORD count, bool waitAll, DWORD timeoutMs) {
  Event* blockOn = events ? LastEvent(events, count) : nullptr;
  if (!blockOn) return WAIT_FAILED;
  const bool forever = timeoutMs == INFINITE;
  const auto deadline = Clock::now() + std::chrono::milliseconds(forever ? 0 : timeoutMs);
  for (;;) {
    if (waitAll) {
      if (AllSet(events, count)) {
        for (DWORD i = 0; i < count; ++i)
          if (events[i]) events[i]->Wait(0);  // consumes auto-reset events
        return WAIT_OBJECT_0;
      }
    } else {
      const DWORD first = FirstSet(events, count);
      if (first < count) return WAIT_OBJECT_0 + first;
    }
    const auto now = Clock::now();
    if (!forever && now >= deadline) return WAIT_TIMEOUT;
    if (waitAll) {
      std::this_thread::sleep_for(std::chrono::milliseconds(kSliceMs));
    } else if (blockOn->Wait(kSliceMs)) {
      for (DWORD i = 0; i < count; ++i)
        if (events[i] == blockOn) return WAIT_OBJECT_0 + i;
    }
  }
}

}  // namespace vantrel::host
