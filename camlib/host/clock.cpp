#include "host/clock.h"

#include <sched.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

namespace vantrel::host {

uint64_t MonotonicNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<uint64_t>(ts.tv_sec) * 1000000000u + static_cast<uint64_t>(ts.tv_nsec);
}

uint32_t MonotonicMs() { return static_cast<uint32_t>(MonotonicNs() / 1000000u); }

uint32_t ThreadId() { return static_cast<uint32_t>(syscall(SYS_gettid)); }

void YieldThread() { sched_yield(); }

}  // namespace vantrel::host
