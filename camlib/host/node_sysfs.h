// The real device tree for the device-node calls: USB devices of sysfs and
// their parents. A USB device is disabled and enabled through its
// `authorized` attribute, which needs the right to write it.
#pragma once

#include "host/node_backend.h"

namespace vantrel::host {

const VantrelNodeOps* SysfsNodeOps();

}  // namespace vantrel::host
