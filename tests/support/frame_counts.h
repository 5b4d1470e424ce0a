// What a simulated camera's stream brought to the host's callbacks: the
// frames delivered and the error or unplug events, counted across the grab
// thread, and a wait for a condition on them that gives up after 10 s.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

#include "camera/events.h"

namespace vantrel::test {

struct Counts {
  std::atomic<uint32_t> frames{0}, errors{0};
};
inline void OnFrame(const void* data, const FrameInfo*, int32_t, void* ctx) {
  if (data) ++static_cast<Counts*>(ctx)->frames;
}
inline void OnEvent(uint32_t e, void* ctx) {
  if (e == evt::kError || e == evt::kDisconnected) ++static_cast<Counts*>(ctx)->errors;
}
template <typename Pred>
bool Eventually(Pred pred) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!pred()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace vantrel::test
