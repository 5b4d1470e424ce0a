// The libusb back end's own rules as pure functions: error numbers, setup
// packets and time-outs.
#pragma once

#include <cstdint>

#include "host/types.h"

namespace vantrel::host {

// libusb_error (negative codes) -> the Win32 error WinUSB reports for it.
DWORD Win32FromLibusbError(int error);
// libusb_transfer_status of a completed bulk read -> Win32 error.
DWORD Win32FromTransferStatus(int status);
// Standard GET_DESCRIPTOR request: bmRequestType 0x80, bRequest 6,
// wValue = type << 8 | index, wIndex = language, wLength = length.
void DescriptorSetup(uint8_t type, uint8_t index, uint16_t language, uint16_t length, uint8_t setup[8]);
// "bus-port.port..." from the port numbers: the instance text of a real device.
void FormatUsbInstance(uint8_t bus, const uint8_t* ports, int count, char* out, unsigned size);

}  // namespace vantrel::host
