// Real HID devices: the hidraw nodes of USB HID devices, found through
// libudev, with reports through the hidraw report calls.
#pragma once

#include "host/hid_backend.h"

namespace vantrel::host {

// Null when udev cannot be reached.
const VantrelHidOps* HidrawOps();

}  // namespace vantrel::host
