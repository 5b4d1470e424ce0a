// The window-message stand-in: the window handle is the host's poster.
#include "host/window_message.h"

namespace vantrel::host {

namespace {

BOOL PostMessageW(uint64_t window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  NxPoster* poster = reinterpret_cast<NxPoster*>(static_cast<uintptr_t>(window));
  if (!poster || !poster->post) return 0;
  poster->post(poster, message, wParam, lParam);
  return 1;
}

}  // namespace

PostMessageFn LookupPostMessageW() { return &PostMessageW; }

}  // namespace vantrel::host
