// Identifiers of USB devices in their two forms: device-interface paths
// ("\\?\usb#vid_0547&pid_1234#...") and the kernel driver's index-product
// texts ("3-1234"). Pure text work, no device access.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vantrel {

// Reads vendor and product identifiers from the start of a device-interface
// path, lower-case pattern first, then upper-case. True only when both
// numbers were read and both are non-zero.
bool ParseUsbPath(const char16_t* path, uint16_t* vendor, uint16_t* product);

// Reads "USB\VID_%04x&PID_%04x" (first `upperFirst` case, then the other)
// from the start of a device instance or hardware identifier. True when both
// numbers were read; they may be 0 (callers check).
bool ParseNodeId(const char16_t* id, bool upperFirst, uint16_t* vendor, uint16_t* product);

// Reads "%u-%04x" (index, product identifier). True when both fields were
// read; the product identifier may be 0 (callers check it).
bool ParseIndexPath(const char16_t* path, uint32_t* index, uint16_t* product);

// "%u-%04x" and the driver's object-manager name "nerilux-%u-%04x".
std::u16string IndexPathText(uint32_t index, uint16_t product);
std::u16string DriverDeviceName(uint32_t index, uint16_t product);

// Case-insensitive (ASCII) comparison of two wide texts.
bool EqualsNoCase(const char16_t* a, const char16_t* b);

// Length of a zero-terminated wide text, reading at most `max` units.
size_t WideLength(const char16_t* text, size_t max);

}  // namespace vantrel
