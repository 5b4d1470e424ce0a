#include "host/clock.h"

#include <sched.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace vantrel::host {
namespace {

void RealSleep(uint32_t ms) {
  timespec left{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
  // A signal ends nanosleep early; the rest is slept again.
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

std::atomic<SleepFunction> g_sleep{RealSleep};
std::atomic<TickFunction> g_ticks{MonotonicMs};

}  // namespace

uint64_t MonotonicNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<uint64_t>(ts.tv_sec) * 1000000000u + static_cast<uint64_t>(ts.tv_nsec);
}

uint32_t MonotonicMs() { return static_cast<uint32_t>(MonotonicNs() / 1000000u); }

uint32_t ThreadId() { return static_cast<uint32_t>(syscall(SYS_gettid)); }

void YieldThread() { sched_yield(); }

void SleepMs(uint32_t ms) { g_sleep.load(std::memory_order_acquire)(ms); }

uint32_t TickCountMs() { return g_ticks.load(std::memory_order_acquire)(); }

void SetDeviceClock(SleepFunction sleep, TickFunction ticks) {
  g_sleep.store(sleep ? sleep : RealSleep, std::memory_order_release);
  g_ticks.store(ticks ? ticks : MonotonicMs, std::memory_order_release);
}

}  // namespace vantrel::host
