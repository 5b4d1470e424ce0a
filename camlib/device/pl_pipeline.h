// Internal helpers of the pipeline side: the settings lock, reaching
// whichever pipeline exists under it, running a frame through the frame
// copy, and the model row behind the public record.
#pragma once

#include <utility>

#include "device/cam.h"
#include "device/catalogue.h"
#include "device/pl_base.h"
#include "pipeline/core/frame_copy.h"
#include "pipeline/core/pipeline.h"

namespace vantrel {

// Holds the camera's settings lock for a scope. Letting it go (at the end of
// the scope, or at Unlock) delivers the notifications raised meanwhile, after
// the unlock.
class SettingsLock {
 public:
  explicit SettingsLock(const PlBase& pl) : pl_(const_cast<PlBase&>(pl)) { pl_.settingsMutex.lock(); }
  ~SettingsLock() { Unlock(); }
  SettingsLock(const SettingsLock&) = delete;
  SettingsLock& operator=(const SettingsLock&) = delete;
  void Unlock() {
    if (!held_) return;
    held_ = false;
    const NoticeQueue raised = pl_.settingsMutex.TakeQueued();
    pl_.settingsMutex.unlock();
    raised.ForEach([this](const PipelineNotice& n) { pl_.Deliver(n); });
  }

 private:
  PlBase& pl_;
  bool held_ = true;
};

// Calls `f` with the pipeline that exists (8-bit first); false when none does.
// `f` runs under the camera's settings lock, so it never races another
// setter or a frame copy's take.
template <class F>
bool WithPipeline(PlBase& pl, F&& f) {
  SettingsLock lock(pl);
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

// One frame through a frame copy: the copy takes the pipeline's settings
// under the lock, `f` runs the frame on the copy without it, what the frame
// changed goes back under the lock, and then the host hears what the frame
// raised.
template <typename T, class F>
void RunOnFrameCopy(PlBase& pl, pl::Pipeline<T>& pipeline, pl::Pipeline<T>& copy, F&& f) {
  pl::FrameStart start;
  {
    SettingsLock lock(pl);
    start = pl::PL_TakeSettings(pipeline, copy, pl.frameMark);
    copy.histogramHook = pl.DeferHistogram(copy.histogramHook);
  }
  f(&copy);
  {
    SettingsLock lock(pl);
    pl::PL_ReturnResults(copy, pipeline, start, pl.frameMark);
  }
  pl.DeliverFrameNotices();
}

// The catalogue row holding the model record (null for a null record).
inline const ModelSlot* RowOf(const CamModel* model) { return SlotOf(model); }

}  // namespace vantrel
