// The simulator's clock: the monotonic clock plus the virtual time that tests
// advance instead of sleeping. A test that counts what happens in a span of
// the clock (the polls of a time-out, a sensor's warming) holds it, so that
// only its advances move it and the real time the work takes counts nothing.
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "device.h"

namespace vsim {
namespace {

// Running, the clock reads the monotonic clock plus g_offsetUs; held, it
// reads g_heldUs, which only advances move. Holding and releasing take
// g_holdMutex, so an advance is never lost between the two, and make
// g_changes odd while they run: a read that overlapped one reads again, so
// the clock never reads less than it read before.
std::mutex g_holdMutex;
std::atomic<uint32_t> g_changes{0};
std::atomic<bool> g_held{false};
// Signed: a release sets it back by the real time the clock stood held.
std::atomic<int64_t> g_offsetUs{0};
std::atomic<uint64_t> g_heldUs{0};
// The longest period a library thread polls on.
constexpr uint32_t kLongestPollMs = 100;

uint64_t RealUs() {
  const auto real =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch());
  return static_cast<uint64_t>(real.count());
}

uint64_t RunningUs() { return static_cast<uint64_t>(static_cast<int64_t>(RealUs()) + g_offsetUs.load()); }

}  // namespace

void AdvanceUs(uint64_t us) {
  std::lock_guard<std::mutex> lock(g_holdMutex);
  if (g_held.load())
    g_heldUs.fetch_add(us);
  else
    g_offsetUs.fetch_add(static_cast<int64_t>(us));
}

uint64_t NowUs() {
  for (;;) {
    const uint32_t before = g_changes.load();
    const uint64_t now = g_held.load() ? g_heldUs.load() : RunningUs();
    if ((before & 1u) == 0 && g_changes.load() == before) return now;
    std::this_thread::yield();
  }
}

void HoldClock(bool hold) {
  std::lock_guard<std::mutex> lock(g_holdMutex);
  if (hold == g_held.load()) return;
  g_changes.fetch_add(1);
  if (hold) {
    g_heldUs.store(RunningUs());
  } else {
    // Running again from where it stood: real time counts from here on.
    g_offsetUs.store(static_cast<int64_t>(g_heldUs.load()) - static_cast<int64_t>(RealUs()));
  }
  g_held.store(hold);
  g_changes.fetch_add(1);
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

void vsim_clock_hold(int hold) {
  vsim::HoldClock(hold != 0);
  vsim::WakeDevices();
}

}  // extern "C"
