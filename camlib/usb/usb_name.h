// What a USB device keeps of its identity, read on a short-lived
// transport of its own: the handle opens for these few requests only, so
// the device need not be open as a camera. An open failure is returned.
#pragma once

#include <cstddef>

#include "host/types.h"

namespace vantrel {

constexpr size_t kUsbNameBytes = 64;

// The stored name; S_FALSE when the record holds none.
HRESULT ReadUsbName(const char16_t* path, char (&out)[kUsbNameBytes]);
// Stores `name` (at most 63 characters) as the device's name.
HRESULT WriteUsbName(const char16_t* path, const char* name);
// The serial number behind the defect table (at most 31 characters).
HRESULT ReadUsbSerialNumber(const char16_t* path, char (&out)[kUsbNameBytes]);

}  // namespace vantrel
