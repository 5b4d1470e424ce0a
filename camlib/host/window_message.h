// Window messages: a window handle is the host's poster (NxPoster in the
// public header), and posting a message calls it. User32's PostMessageW is
// looked up by name on Windows; here the lookup always finds the stand-in.
#pragma once

#include <cstdint>

#include "host/types.h"

namespace vantrel::host {

// PostMessageW(window, message, wParam, lParam): FALSE for a null window or a
// poster without a function, else the poster is called on this thread.
using PostMessageFn = BOOL (*)(uint64_t window, uint32_t message, uintptr_t wParam, intptr_t lParam);

// Looks PostMessageW up in User32 (null when it cannot be found).
PostMessageFn LookupPostMessageW();

}  // namespace vantrel::host
