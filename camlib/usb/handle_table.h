// The process-wide table of open WinUSB devices, keyed by device path. A
// camera (exclusive user) and accessories (shared users) may hold one
// device together; a second exclusive user is refused. Library start-up
// creates the table and unload destroys it.
#pragma once

#include <cstdint>

#include "host/overlapped.h"
#include "host/usb.h"

namespace vantrel {

struct UsbHandleEntry {
  host::HANDLE file;
  host::WINUSB_INTERFACE_HANDLE usb;
  uint32_t error;
  uint8_t exclusiveJoin;
  uint16_t users;
};

struct UsbHandles {
  host::HANDLE file;
  host::WINUSB_INTERFACE_HANDLE usb;
  uint32_t error;
};

// Start-up and unload of the library (InitDll / FiniDll).
void CreateUsbHandleTable();
void DestroyUsbHandleTable();

// The WinUSB functions, bound from "WinUsb.dll" at the first WinUSB open.
struct WinUsbBinding {
  host::PFN_WinUsb_Initialize Initialize;
  host::PFN_WinUsb_Free Free;
  host::PFN_WinUsb_GetOverlappedResult GetOverlappedResult;
  host::PFN_WinUsb_AbortPipe AbortPipe;
  host::PFN_WinUsb_ResetPipe ResetPipe;
  host::PFN_WinUsb_ControlTransfer ControlTransfer;
  host::PFN_WinUsb_ReadPipe ReadPipe;
  host::PFN_WinUsb_WritePipe WritePipe;
  host::PFN_WinUsb_SetPipePolicy SetPipePolicy;
  host::PFN_WinUsb_GetDescriptor GetDescriptor;
};
// Binds the functions once; false when the module or one of the functions
// the transport calls unconditionally is missing.
bool BindWinUsb();
const WinUsbBinding& WinUsb();

// Opens (or joins) the device at `path`; the file handle is invalid on
// failure and `error` then holds the Windows error (170 when refused).
UsbHandles AcquireUsbHandle(const char16_t* path, bool shared);
// Leaves the device: the last user frees and closes it. False when the
// handle is not in the table (a kernel-driver handle).
bool ReleaseUsbHandle(host::HANDLE file, bool shared);
// The user count of a path (0 when not open); for diagnostics and tests.
uint16_t UsbHandleUsers(const char16_t* path);

}  // namespace vantrel
