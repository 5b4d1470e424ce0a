// The camera's settings lock, and the notifications raised while it is held.
//
// Setters that reach the pipeline hold the lock (WithPipeline), and so do the
// camera threads for the short steps that read or write the same settings:
// static defect correction and automatic exposure of a grabbed frame, and a
// frame copy's take before a frame and hand-back after it. The frames run
// without it. No host code runs under the lock: a notification raised by
// the thread that holds it (an exposure change, a balance result, an event)
// waits in the lock's queue, and that thread delivers it once it has let the
// lock go.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace vantrel {

// One notification of the pipeline side to the camera object and the host.
struct PipelineNotice {
  enum class Kind : uint8_t {
    kEvent,        // value[0]: the event code
    kExposure,     // automatic exposure chose the gain value[0] and the pipeline's time
    kTempTint,     // white balance done: temperature value[0], tint value[1]
    kWbGains,      // white balance done: gains value[0..2]
    kBlackLevels,  // black balance done: levels value[0..2]
    kFfcDone,
    kDfcDone,
    kFpncDone,
    kHistogram,  // a frame's histogram is ready
  };
  Kind kind;
  int32_t value[3];
};

// Notifications in the order raised. One hold of the lock raises a handful at
// most; more than fit inline go to the heap.
class NoticeQueue {
 public:
  void Push(const PipelineNotice& n) {
    if (count_ < kInline)
      inline_[count_++] = n;
    else
      spill_.push_back(n);
  }
  template <typename F>
  void ForEach(F&& f) const {
    for (size_t i = 0; i < count_; ++i) f(inline_[i]);
    for (const PipelineNotice& n : spill_) f(n);
  }
  // The queued notifications, leaving none.
  NoticeQueue Take() {
    NoticeQueue taken = std::move(*this);
    *this = NoticeQueue();
    return taken;
  }

 private:
  static constexpr size_t kInline = 8;
  PipelineNotice inline_[kInline];
  size_t count_ = 0;
  std::vector<PipelineNotice> spill_;
};

class SettingsMutex {
 public:
  void lock() {
    mutex_.lock();
    owner_.store(std::this_thread::get_id(), std::memory_order_relaxed);
  }
  void unlock() {
    owner_.store(std::thread::id(), std::memory_order_relaxed);
    mutex_.unlock();
  }
  // The calling thread holds the lock (only that thread ever stores its own
  // id, so a relaxed read is exact).
  bool HeldHere() const { return owner_.load(std::memory_order_relaxed) == std::this_thread::get_id(); }
  // For the holder: a notification for after the unlock, and the ones queued
  // so far (leaving none).
  void Queue(const PipelineNotice& n) { queued_.Push(n); }
  NoticeQueue TakeQueued() { return queued_.Take(); }

 private:
  std::mutex mutex_;
  std::atomic<std::thread::id> owner_{};
  NoticeQueue queued_;
};

}  // namespace vantrel
