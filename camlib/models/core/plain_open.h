// The plain open of a model's pipeline side: the transport opened without
// its legacy start steps, nothing read or written by the open itself (no
// chip-identifier poll, no version read), its result as it comes. The
// models whose sensor is identified at start-up open this way.
#pragma once

#include "usb/cusb.h"

namespace vantrel {

HRESULT PlainOpen(CUsb& usb);

// The open that asks for the transport's legacy start steps (1, 0, 1),
// nothing else read or written by the open itself; its result as it comes.
HRESULT LegacyStepsOpen(CUsb& usb);

}  // namespace vantrel
