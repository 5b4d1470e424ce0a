// Texts of USB device paths in their Windows form, as pure functions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/usb_backend.h"

namespace vantrel::host {

// "\\?\usb#vid_0547&pid_1234#<instance>#<classText>"
std::u16string FormatInterfacePath(const VantrelUsbDeviceInfo& device, std::u16string_view classText);
// "nerilux-<index>-<pid>" as the kernel driver names its devices.
std::u16string FormatDriverName(uint32_t index, uint16_t product);

struct InterfacePath {
  uint16_t vendor = 0;
  uint16_t product = 0;
  std::string instance;      // between the second and the last '#'
  std::u16string classText;  // behind the last '#'
};
// Either case of "\\?\usb#vid_%04x&pid_%04x#"; false for anything else.
bool ParseInterfacePath(std::u16string_view path, InterfacePath* out);
// "\\.\nerilux-<index>-<pid>"; false for anything else.
bool ParseDriverPath(std::u16string_view path, uint32_t* index, uint16_t* product);

// A zero-terminated ASCII text widened unit by unit.
std::u16string ToU16(const char* ascii);

bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b);

}  // namespace vantrel::host
