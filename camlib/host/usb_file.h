// The host layer's object behind a USB device file handle, shared by the
// file calls and the WinUSB calls (a WinUSB interface handle is the same
// object once WinUsb_Initialize has accepted it).
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "host/overlapped.h"
#include "host/usb_backend.h"

namespace vantrel::host {

struct UsbFile {
  static constexpr uint32_t kMagic = 0x55534246;  // "USBF"
  uint32_t magic = kMagic;
  const VantrelUsbOps* ops = nullptr;
  void* device = nullptr;
  bool driverFile = false;        // opened by kernel-driver name
  bool winusbKind = false;        // the device is bound to WinUSB
  bool winusbBound = false;       // WinUsb_Initialize accepted it
  DWORD controlTimeoutMs = 5000;  // WinUSB's default for pipe 0

  std::mutex mutex;
  std::condition_variable changed;  // a request completed
  uint32_t outstanding = 0;
};

// The file behind a handle, or null (kErrorInvalidHandle set).
UsbFile* FileFromHandle(void* handle);

// Queues a read through the back end with the overlapped record; FALSE with
// kErrorIoPending on success, as Windows reports a queued request.
BOOL SubmitOverlappedRead(UsbFile* file, uint8_t endpoint, void* buffer, DWORD length, OVERLAPPED* ov);
// Result of a queued request; waits for it when wait is TRUE.
BOOL OverlappedResult(UsbFile* file, OVERLAPPED* ov, DWORD* transferred, BOOL wait);
// Finishes a synchronous request as an overlapped one when ov is given.
BOOL FinishSync(DWORD error, DWORD transferred, DWORD* out, OVERLAPPED* ov);

}  // namespace vantrel::host
