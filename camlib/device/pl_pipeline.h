// Internal helpers of the pipeline side: reaching whichever pipeline exists,
// and the model row behind the public record.
#pragma once

#include <mutex>
#include <utility>

#include "device/cam.h"
#include "device/catalogue.h"
#include "device/frame_work.h"
#include "device/pl_base.h"
#include "pipeline/core/pipeline.h"

namespace vantrel {

// Calls `f` with the pipeline that exists (8-bit first); false when none does.
// `f` runs under the camera's settings lock, so it never races a frame.
template <class F>
bool WithPipeline(PlBase& pl, F&& f) {
  std::lock_guard<std::recursive_mutex> lock(pl.settingsMutex);
  if (pl.pipeline8) {
    f(pl.pipeline8);
    return true;
  }
  if (pl.pipeline16) {
    f(pl.pipeline16);
    return true;
  }
  return false;
}
template <class F>
bool WithPipeline(const PlBase& pl, F&& f) {
  return WithPipeline(const_cast<PlBase&>(pl), std::forward<F>(f));
}

// The settings lock a camera thread holds around one frame's pipeline work.
// It is let go around host callbacks that are no part of the pipeline run
// (raw and data callbacks), so a host that blocks there stalls no setter;
// without a pipeline side there is nothing to hold.
class FrameSettingsLock {
 public:
  explicit FrameSettingsLock(PlBase* pl) : mutex_(pl ? &pl->settingsMutex : nullptr) { Take(); }
  ~FrameSettingsLock() { Release(); }
  FrameSettingsLock(const FrameSettingsLock&) = delete;
  FrameSettingsLock& operator=(const FrameSettingsLock&) = delete;
  void Take() {
    if (mutex_ && !held_) mutex_->lock(), held_ = true, ++FrameWorkDepth();
  }
  void Release() {
    if (held_) mutex_->unlock(), held_ = false, --FrameWorkDepth();
  }

 private:
  std::recursive_mutex* mutex_;
  bool held_ = false;
};

// The settings lock for the rest of a scope of frame work.
class FrameWorkLock {
 public:
  explicit FrameWorkLock(PlBase& pl) : lock_(pl.settingsMutex) {}

 private:
  std::lock_guard<std::recursive_mutex> lock_;
  FrameWorkMark mark_;
};

// The catalogue row holding the model record (null for a null record).
inline const ModelSlot* RowOf(const CamModel* model) { return SlotOf(model); }

}  // namespace vantrel
