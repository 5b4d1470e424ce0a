// The simulator's clock: the monotonic clock plus the virtual time that tests
// advance instead of sleeping.
#include <atomic>
#include <chrono>
#include <thread>

#include "device.h"

namespace vsim {
namespace {

std::atomic<uint64_t> g_advancedUs{0};
// The longest period a library thread polls on.
constexpr uint32_t kLongestPollMs = 100;

}  // namespace

void AdvanceUs(uint64_t us) { g_advancedUs.fetch_add(us, std::memory_order_relaxed); }

uint64_t NowUs() {
  const auto real =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch());
  return static_cast<uint64_t>(real.count()) + g_advancedUs.load(std::memory_order_relaxed);
}

}  // namespace vsim

extern "C" {

uint64_t vsim_clock_us(void) { return vsim::NowUs(); }

uint32_t vsim_clock_ms(void) { return static_cast<uint32_t>(vsim::NowUs() / 1000u); }

void vsim_clock_advance(uint32_t ms) {
  vsim::AdvanceUs(static_cast<uint64_t>(ms) * 1000u);
  vsim::WakeDevices();
  // A library thread that polls on a period (a lens controller's 100 ms
  // watch) would spin on a clock that never makes it wait, taking the cores
  // its camera's frames need: a poll's advance waits a hundredth of it for
  // real. Longer advances (a test's minutes, a long exposure) wait nothing,
  // so what a test reads right after one is where it left the clock.
  if (ms && ms <= vsim::kLongestPollMs) std::this_thread::sleep_for(std::chrono::microseconds(uint64_t{ms} * 10u));
}

}  // extern "C"
