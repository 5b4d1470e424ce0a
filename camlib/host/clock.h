// Time and thread identity: the monotonic clock stands in for the
// performance counter and tick counts, the kernel's thread id for the
// Windows thread identifier.
#pragma once

#include <cstdint>

namespace vantrel::host {

// Nanoseconds of the monotonic clock (time since an arbitrary start, usually boot).
uint64_t MonotonicNs();
// Milliseconds of the monotonic clock, taken as an unsigned 32-bit number.
uint32_t MonotonicMs();
// The performance counter: ticks of MonotonicNs, at this frequency.
constexpr int64_t kCounterFrequency = 1000000000;
// The calling thread's kernel identifier.
uint32_t ThreadId();
// Gives up the rest of the time slice (Sleep(0)).
void YieldThread();

// Device waits: Sleep(ms) and the tick count (GetTickCount) that polls and
// register programs measure their pauses and time-outs with. Both go through
// replaceable functions, so a test on a simulated device can run a two-second
// identifier poll on virtual time.
void SleepMs(uint32_t ms);
uint32_t TickCountMs();

using SleepFunction = void (*)(uint32_t ms);
using TickFunction = uint32_t (*)();
// Replaces the two; null restores the real sleep or the monotonic clock.
// Set them while no device operation runs.
void SetDeviceClock(SleepFunction sleep, TickFunction ticks);

}  // namespace vantrel::host
