// Threads created suspended and resumed together: each new thread waits at
// the gate before its body runs, and opening the gate resumes all of them.
// A gate is closed again before the next set of threads is created.
#pragma once

#include <condition_variable>
#include <mutex>

namespace vantrel::host {

class StartGate {
 public:
  void Close() {
    std::lock_guard<std::mutex> lock(mutex_);
    open_ = false;
  }
  void Open() {
    std::lock_guard<std::mutex> lock(mutex_);
    open_ = true;
    cv_.notify_all();
  }
  // Called first on each gated thread.
  void Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    cv_.wait(lock, [this] { return open_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  bool open_ = false;
};

}  // namespace vantrel::host
