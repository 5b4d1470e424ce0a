/*
 * Prepares the stream gate by trigger or video mode, then starts the stream.
 */
#include "models/common/short_frame_start.h"

#include "device/pl_base.h"
#include "host/clock.h"

namespace vantrel {

HRESULT StartWithShortFrame(CUsb& cam, PlBase& pl, const ShortFrameStart& s) {
  if (cam.triggerMode) {
    cam.SetExpoTime(s.frameUs);
    cam.bWriteReg(s.gate, 0);
    cam.bWriteReg(s.gate, 1);
    cam.bWriteReg(s.gate, 0);
    pl.CallExpoProcBoth();
    host::SleepMs(5);
    const HRESULT hr = cam.DdrFlush();
    if (hr < 0) return hr;
  } else {
    const HRESULT hr = cam.bWriteReg(s.gate, 0xFFFF);
    if (hr < 0) return hr;
  }
  // Reached only after the flush or the unlimited gate write succeeded, so a failure there leaves
  // the stream unstarted.
  return cam.bWriteReg(s.stream, 1);
}

}  // namespace vantrel
