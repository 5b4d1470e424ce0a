// The USB back ends in use and one snapshot of their devices.
#pragma once

#include <cstdint>

#include "host/usb_backend.h"

namespace vantrel::host {

// Real devices: null when libusb cannot start (no USB in this machine).
const VantrelUsbOps* LibusbOps();
// Simulated devices: null unless VANTREL_SIM is set and libvantrel-sim.so loads.
const VantrelUsbOps* SimUsbOps();

struct UsbDeviceRef {
  const VantrelUsbOps* ops;
  VantrelUsbDeviceInfo info;
};
constexpr uint32_t kMaxUsbDevices = 128;
// Present devices of every back end; returns how many were written.
uint32_t ListUsbDevices(UsbDeviceRef* out, uint32_t max);

// A symbol of the simulator (loaded as for SimUsbOps); null without one or
// while VANTREL_SIM is not set.
void* SimSymbol(const char* name);

void ReleaseLibusb();
void ReleaseSimUsb();

}  // namespace vantrel::host
