// HID devices as the guide-port adapter code calls them on Windows: their
// interface paths appear in the device-interface lists of the maker's class
// (SetupAPI, host/usb.h), CreateFileW opens them (shared read allowed), and
// "hid.dll" gives the output and input report calls.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/hid_backend.h"
#include "host/overlapped.h"
#include "host/types.h"

namespace vantrel::host {

constexpr DWORD FILE_SHARE_READ = 1;

// Present HID devices of every back end, as interface paths of `classText`.
std::vector<std::u16string> HidInterfacePaths(std::u16string_view classText);
// Opens the HID device an interface path names; null when it names none
// (kErrorFileNotFound) or the device does not open (its error).
HANDLE OpenHidPath(const char16_t* path);
// True for a handle that OpenHidPath made; CloseHid closes it.
bool IsHidHandle(HANDLE handle);
BOOL CloseHid(HANDLE handle);

using PFN_HidD_SetOutputReport = BOOL (*)(HANDLE device, void* report, DWORD length);
using PFN_HidD_GetInputReport = BOOL (*)(HANDLE device, void* report, DWORD length);

// LoadLibrary / GetProcAddress of "hid.dll": a module token never unloaded;
// unknown names give null.
void* LoadHidLibrary(const char16_t* name);
void* GetHidProcAddress(void* module, const char* name);

}  // namespace vantrel::host
