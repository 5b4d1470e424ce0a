// The bin/skip switch of the cameras whose window writer reads the bin/skip
// choice itself: the choice (kept by the pipeline) takes effect when the
// window is next written, so the switch only marks the window as pending
// for the next start. Nothing is sent.
#pragma once

#include "device/cam.h"

namespace vantrel {

inline HRESULT MarkWindowPending(Cam& cam) {
  cam.roiChanged = 1;
  return S_OK;
}

}  // namespace vantrel
