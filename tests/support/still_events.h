// A host's count of a camera's events while it streams: live images, stills
// and errors, for the tests that take stills from a running stream.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "camera/events.h"

namespace vantrel::test {

struct StillEvents {
  std::mutex mutex;
  std::condition_variable changed;
  uint32_t images = 0, stills = 0, errors = 0;
  static void On(uint32_t e, void* ctx) {
    auto& self = *static_cast<StillEvents*>(ctx);
    {
      std::lock_guard<std::mutex> lock(self.mutex);
      if (e == evt::kImage) ++self.images;
      if (e == evt::kStillImage) ++self.stills;
      if (e >= 0x80) ++self.errors;
    }
    self.changed.notify_all();
  }
  // The count has reached `atLeast`, or an error came.
  bool Has(uint32_t StillEvents::*counter, uint32_t atLeast) {
    std::lock_guard<std::mutex> lock(mutex);
    return this->*counter >= atLeast || errors;
  }
  // A deadline for a still that never comes, not a measure of speed.
  bool Wait(uint32_t StillEvents::*counter, uint32_t atLeast) {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(30), [&] { return this->*counter >= atLeast || errors; }) &&
           !errors;
  }
};

}  // namespace vantrel::test
