// The plain open of a model's pipeline side: the transport opened without
// its legacy start steps, nothing read or written by the open itself (no
// chip-identifier poll, no version read), its result as it comes. The
// models whose sensor is identified at start-up open this way.
#pragma once

#include "usb/cusb.h"

namespace vantrel {

HRESULT PlainOpen(CUsb& usb);

}  // namespace vantrel
