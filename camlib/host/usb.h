// The USB seam: device-interface lists (SetupAPI), WinUSB and the files of
// USB devices, as the USB transport calls them on Windows.
//
// Back ends: real devices through libusb-1.0, simulated devices through
// libvantrel-sim.so, which is loaded from beside the library (else by name)
// only when the environment variable VANTREL_SIM names simulated devices (e.g.
// "usb:0547:1234,kd:0547:1235"). Both back ends answer the same calls; which
// one serves a device follows from its path, never from the caller.
//
// Paths have the Windows form so that path parsing runs unchanged:
//   device interface   \\?\usb#vid_0547&pid_1234#<instance>#{class-guid}
//   kernel-driver file \\.\nerilux-<index>-<pid>   (simulated devices only)
// CreateFileW accepts an interface path with either class text
// (kUsbDeviceClassText or kDriverClassText) and compares case-insensitively.
#pragma once

#include <cstdint>

#include "host/overlapped.h"
#include "host/types.h"

namespace vantrel::host {

// ---- Device-interface lists -------------------------------------------------

// GUID_DEVINTERFACE_USB_DEVICE: every USB device, real or simulated.
constexpr GUID kUsbDeviceClass = {0xa5dcbf10, 0x6530, 0x11d2, {0x90, 0x1f, 0x00, 0xc0, 0x4f, 0xb9, 0x51, 0xed}};
constexpr char16_t kUsbDeviceClassText[] = u"{a5dcbf10-6530-11d2-901f-00c04fb951ed}";
// The maker's kernel-driver class: only simulated kernel-driver devices.
constexpr GUID kDriverClass = {0x05476310, 0x0000, 0x0000, {0, 0, 0, 0, 0, 0, 0, 0}};
constexpr char16_t kDriverClassText[] = u"{05476310-0000-0000-0000-000000000000}";

using HDEVINFO = void*;  // INVALID_HANDLE_VALUE when the list could not be made
constexpr DWORD DIGCF_PRESENT = 0x02;
constexpr DWORD DIGCF_DEVICEINTERFACE = 0x10;

struct SP_DEVINFO_DATA {
  DWORD cbSize;
  GUID ClassGuid;
  DWORD DevInst;
  uintptr_t Reserved;
};
struct SP_DEVICE_INTERFACE_DATA {
  DWORD cbSize;
  GUID InterfaceClassGuid;
  DWORD Flags;
  uintptr_t Reserved;
};
// Variable-length record: cbSize is set to 6 (the Windows value) by the
// caller; DevicePath runs to the end of the buffer the caller passes.
struct SP_DEVICE_INTERFACE_DETAIL_DATA_W {
  DWORD cbSize;
  char16_t DevicePath[1];
};

// A snapshot of the present devices of the class (flags must include
// DIGCF_DEVICEINTERFACE). Free it with SetupDiDestroyDeviceInfoList.
HDEVINFO SetupDiGetClassDevsW(const GUID* interfaceClass, DWORD flags);
// FALSE with kErrorNoMoreItems past the last device.
BOOL SetupDiEnumDeviceInfo(HDEVINFO set, DWORD index, SP_DEVINFO_DATA* device);
// Each device has one interface of its class (member 0).
BOOL SetupDiEnumDeviceInterfaces(HDEVINFO set, SP_DEVINFO_DATA* device, const GUID* interfaceClass, DWORD member,
                                 SP_DEVICE_INTERFACE_DATA* data);
// Writes the path into detail->DevicePath; detailSize is the whole record's
// size in bytes. Too small: FALSE, kErrorInsufficientBuffer, *requiredSize set.
BOOL SetupDiGetDeviceInterfaceDetailW(HDEVINFO set, SP_DEVICE_INTERFACE_DATA* data,
                                      SP_DEVICE_INTERFACE_DETAIL_DATA_W* detail, DWORD detailSize, DWORD* requiredSize,
                                      SP_DEVINFO_DATA* device);
BOOL SetupDiDestroyDeviceInfoList(HDEVINFO set);

// Object-manager names of the kernel driver ("nerilux-%u-%04x"): returns the
// length written into target (a "\Device\..." text), or 0 with
// kErrorFileNotFound when no such device is attached.
DWORD QueryDosDeviceW(const char16_t* name, char16_t* target, DWORD targetChars);

// ---- WinUSB -----------------------------------------------------------------

using WINUSB_INTERFACE_HANDLE = void*;

#pragma pack(push, 1)
struct WINUSB_SETUP_PACKET {
  uint8_t RequestType;
  uint8_t Request;
  uint16_t Value;
  uint16_t Index;
  uint16_t Length;
};
#pragma pack(pop)
static_assert(sizeof(WINUSB_SETUP_PACKET) == 8, "USB setup packet is 8 bytes");

constexpr DWORD PIPE_TRANSFER_TIMEOUT = 3;  // DWORD milliseconds, 0 = none
constexpr DWORD RAW_IO = 7;                 // one byte; accepted, no effect here
constexpr uint8_t USB_DEVICE_DESCRIPTOR_TYPE = 1;

// The ten WinUSB operations, signatures as in winusb.h. Pipe ids carry the
// direction bit (0x81 = IN endpoint 1). Requests with an OVERLAPPED record
// return FALSE with kErrorIoPending and complete by setting its event.
using PFN_WinUsb_Initialize = BOOL (*)(HANDLE device, WINUSB_INTERFACE_HANDLE* usb);
using PFN_WinUsb_Free = BOOL (*)(WINUSB_INTERFACE_HANDLE usb);
using PFN_WinUsb_GetOverlappedResult = BOOL (*)(WINUSB_INTERFACE_HANDLE usb, OVERLAPPED* ov, DWORD* transferred,
                                                BOOL wait);
using PFN_WinUsb_AbortPipe = BOOL (*)(WINUSB_INTERFACE_HANDLE usb, uint8_t pipe);
using PFN_WinUsb_ResetPipe = BOOL (*)(WINUSB_INTERFACE_HANDLE usb, uint8_t pipe);
using PFN_WinUsb_ControlTransfer = BOOL (*)(WINUSB_INTERFACE_HANDLE usb, WINUSB_SETUP_PACKET setup, uint8_t* buffer,
                                            DWORD length, DWORD* transferred, OVERLAPPED* ov);
using PFN_WinUsb_ReadPipe = BOOL (*)(WINUSB_INTERFACE_HANDLE usb, uint8_t pipe, uint8_t* buffer, DWORD length,
                                     DWORD* transferred, OVERLAPPED* ov);
using PFN_WinUsb_WritePipe = BOOL (*)(WINUSB_INTERFACE_HANDLE usb, uint8_t pipe, uint8_t* buffer, DWORD length,
                                      DWORD* transferred, OVERLAPPED* ov);
using PFN_WinUsb_SetPipePolicy = BOOL (*)(WINUSB_INTERFACE_HANDLE usb, uint8_t pipe, DWORD policy, DWORD valueLength,
                                          void* value);
using PFN_WinUsb_GetDescriptor = BOOL (*)(WINUSB_INTERFACE_HANDLE usb, uint8_t type, uint8_t index, uint16_t language,
                                          uint8_t* buffer, DWORD length, DWORD* transferred);

// LoadLibrary / GetProcAddress of "WinUsb.dll": the module is a token that is
// never unloaded; unknown names give null. Bind the ten names above.
void* LoadUsbLibrary(const char* name);
void* GetUsbProcAddress(void* module, const char* name);

// Unload hook of the library: stops the libusb event thread and unloads the
// simulator. Call it from FiniDll after every device was closed.
void ReleaseUsbAtUnload();

}  // namespace vantrel::host
