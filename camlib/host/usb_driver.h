// Files of USB devices: CreateFileW on a device-interface path (then
// WinUsb_Initialize) or on a kernel-driver name ("\\.\nerilux-%s"), the
// kernel driver's overlapped ReadFile and its I/O-control codes.
//
// Devices are exclusive: opening a device that is already open (by this
// process or another) fails with kErrorAccessDenied. A vanished device fails
// with kErrorFileNotFound at open and kErrorGenFailure on later calls.
#pragma once

#include <cstdint>

#include "host/overlapped.h"
#include "host/types.h"

namespace vantrel::host {

constexpr DWORD GENERIC_READ = 0x80000000u;
constexpr DWORD GENERIC_WRITE = 0x40000000u;
constexpr DWORD OPEN_EXISTING = 3;
constexpr DWORD FILE_FLAG_OVERLAPPED = 0x40000000u;

// The kernel driver's I/O-control codes (device type 0x22, any access).
constexpr DWORD IOCTL_NERILUX_GET_DESCRIPTOR = 0x222004;  // out: 18-byte device descriptor
constexpr DWORD IOCTL_NERILUX_RESET_PORT = 0x222031;      // no data
constexpr DWORD IOCTL_NERILUX_RESET_PIPE = 0x222035;      // in: uint32 pipe index (0 = frame pipe)
constexpr DWORD IOCTL_NERILUX_ABORT_PIPE = 0x22203D;      // in: uint32 pipe index
constexpr DWORD IOCTL_NERILUX_SET_INTERFACE = 0x222040;   // in: {interface, alternate setting}
constexpr DWORD IOCTL_NERILUX_READ_PIPE = 0x22204E;       // in: uint32 pipe index; out: data
constexpr DWORD IOCTL_NERILUX_WRITE_PIPE = 0x222051;      // in: uint32 pipe number; out: data to send
constexpr DWORD IOCTL_NERILUX_VENDOR_REQUEST = 0x222059;  // in: NeriluxVendorRequest; out: data
constexpr DWORD IOCTL_NERILUX_GET_INTERFACE = 0x2220A0;   // out: int32 state
constexpr DWORD IOCTL_NERILUX_INTERFACE_DONE = 0x2220A4;  // in: uint32 1
constexpr DWORD IOCTL_NERILUX_DEVICE_GONE = 0x2220AC;     // out: 1 byte, non-zero when gone

#pragma pack(push, 1)
struct NeriluxVendorRequest {
  uint8_t direction;  // 1 = IN (device to host), 0 = OUT
  uint8_t kind;       // 2
  uint16_t reserved0;
  uint8_t request;
  uint8_t reserved1;
  uint16_t value;
  uint16_t index;
};
#pragma pack(pop)
static_assert(sizeof(NeriluxVendorRequest) == 10, "vendor-request record is 10 bytes");

// Only OPEN_EXISTING with read and write access is supported; share mode
// must be 0 (devices are exclusive anyway), except for HID devices, which
// are opened with shared read (host/hid.h).
HANDLE CreateFileW(const char16_t* name, DWORD access, DWORD shareMode, DWORD creation, DWORD flags);
// Closing a device file cancels and reaps its outstanding requests first.
BOOL CloseHandle(HANDLE file);
// Kernel-driver files only: reads the next block of the frame stream. With
// an OVERLAPPED record: FALSE + kErrorIoPending, completion sets its event.
BOOL ReadFile(HANDLE file, void* buffer, DWORD length, DWORD* read, OVERLAPPED* ov);
BOOL GetOverlappedResult(HANDLE file, OVERLAPPED* ov, DWORD* transferred, BOOL wait);
// Kernel-driver files only (synchronous; ov must be null). Interface-path
// files answer kErrorInvalidFunction.
BOOL DeviceIoControl(HANDLE file, DWORD code, void* in, DWORD inLength, void* out, DWORD outLength, DWORD* returned,
                     OVERLAPPED* ov);

}  // namespace vantrel::host

namespace vantrel::host {

// Hands the session's masking word to the device behind an open file (either
// kind). It stands in for the agreement through which the firmware learns the
// word; call it right after drawing the word at each open. Real devices
// ignore it.
BOOL SetDeviceMaskWord(HANDLE file, uint16_t word);

}  // namespace vantrel::host
