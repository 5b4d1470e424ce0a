// A host callback and the context the host gave beside it, kept as one unit.
// The host's thread may replace the pair while a camera thread is about to
// call it; a caller copies the pair out once and calls that copy, so a new
// function never meets an old context.
#pragma once

#include <mutex>

namespace vantrel {

template <typename Fn>
class HostCallback {
 public:
  struct Pair {
    Fn fn = nullptr;
    void* ctx = nullptr;
    explicit operator bool() const { return fn != nullptr; }
  };

  void Set(Fn fn, void* ctx) {
    std::lock_guard<std::mutex> lock(mutex_);
    pair_ = Pair{fn, ctx};
  }
  Pair Get() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pair_;
  }
  // The pair, leaving none behind: a callback that answers one request.
  Pair Take() {
    std::lock_guard<std::mutex> lock(mutex_);
    const Pair taken = pair_;
    pair_ = Pair{};
    return taken;
  }

 private:
  mutable std::mutex mutex_;
  Pair pair_;
};

}  // namespace vantrel
