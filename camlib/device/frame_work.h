// A camera thread doing a frame's pipeline work holds the camera's settings
// lock. Such a thread (and a host callback it makes, such as the histogram
// or exposure notification) must never wait for another stream loop, which
// may itself be waiting for that lock.
#pragma once

namespace vantrel {

inline int& FrameWorkDepth() {
  static thread_local int depth = 0;
  return depth;
}

inline bool InsideFrameWork() { return FrameWorkDepth() > 0; }

// Marks the calling thread as inside a frame's pipeline work for its scope.
class FrameWorkMark {
 public:
  FrameWorkMark() { ++FrameWorkDepth(); }
  ~FrameWorkMark() { --FrameWorkDepth(); }
  FrameWorkMark(const FrameWorkMark&) = delete;
  FrameWorkMark& operator=(const FrameWorkMark&) = delete;
};

}  // namespace vantrel
