// The image events of a camera streaming in pull mode, counted where the
// test thread can wait for them.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "nerilux.h"

namespace vantrel::test {

struct ImageEvents {
  std::mutex mutex;
  std::condition_variable changed;
  uint32_t count = 0;

  static void On(uint32_t event, void* ctx) {
    ImageEvents& self = *static_cast<ImageEvents*>(ctx);
    {
      std::lock_guard<std::mutex> lock(self.mutex);
      if (event == NX_EVENT_IMAGE) ++self.count;
    }
    self.changed.notify_all();
  }
  // A deadline for a stalled stream, not a measure of speed.
  bool WaitForOne(std::chrono::seconds deadline = std::chrono::seconds(20)) {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, deadline, [&] { return count > 0; });
  }
};

}  // namespace vantrel::test
