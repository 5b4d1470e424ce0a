// The WinUSB operations over the back ends, bound by name like the real
// library. A WinUSB interface handle is the device file it was made from.
#include <strings.h>

#include <cstring>

#include "host/usb.h"
#include "host/usb_backends.h"
#include "host/usb_file.h"

namespace vantrel::host {
namespace {

bool Fail(DWORD error) {
  SetLastError(error);
  return false;
}

// Narrows FileFromHandle to files that WinUsb_Initialize has accepted. The handle value is the
// same before and after, so only the flag tells them apart.
UsbFile* Bound(WINUSB_INTERFACE_HANDLE usb) {
  UsbFile* file = FileFromHandle(usb);
  if (file && !file->winusbBound) {
    SetLastError(kErrorInvalidHandle);
    return nullptr;
  }
  return file;
}

BOOL WinUsb_Initialize(HANDLE device, WINUSB_INTERFACE_HANDLE* usb) {
  UsbFile* file = FileFromHandle(device);
  if (!file) return false;
  if (!usb) return Fail(kErrorInvalidParameter);
  // Only devices bound to WinUSB and opened by interface path take WinUSB calls.
  if (file->driverFile || !file->winusbKind) return Fail(kErrorNotSupported);
  // Repeating the call on the same file is harmless and gives the same handle again.
  file->winusbBound = true;
  *usb = file;
  return true;
}

// Ends only the WinUSB use of the file. The device stays open until CloseHandle, and
// WinUsb_Initialize can accept it again.
BOOL WinUsb_Free(WINUSB_INTERFACE_HANDLE usb) {
  UsbFile* file = Bound(usb);
  if (!file) return false;
  file->ops->abort(file->device, 0);  // every pipe: no request outlives the interface
  file->winusbBound = false;
  return true;
}

BOOL WinUsb_GetOverlappedResult(WINUSB_INTERFACE_HANDLE usb, OVERLAPPED* ov, DWORD* transferred, BOOL wait) {
  UsbFile* file = Bound(usb);
  return file && OverlappedResult(file, ov, transferred, wait);
}

// A pipe operation of the back end, its result as the thread's last error.
BOOL OnPipe(WINUSB_INTERFACE_HANDLE usb, uint8_t pipe, uint32_t (*VantrelUsbOps::*op)(void*, uint8_t)) {
  UsbFile* file = Bound(usb);
  if (!file) return false;
  // op selects one of the table's function pointers, so abort and reset share the handle check and
  // the error reporting.
  const uint32_t error = (file->ops->*op)(file->device, pipe);
  SetLastError(error);
  return error == 0;
}

// With the libusb back end this returns after the cancelled reads have completed, and pipe 0 means
// every endpoint.
BOOL WinUsb_AbortPipe(WINUSB_INTERFACE_HANDLE usb, uint8_t pipe) { return OnPipe(usb, pipe, &VantrelUsbOps::abort); }
BOOL WinUsb_ResetPipe(WINUSB_INTERFACE_HANDLE usb, uint8_t pipe) {
  return OnPipe(usb, pipe, &VantrelUsbOps::reset_pipe);
}

BOOL WinUsb_ControlTransfer(WINUSB_INTERFACE_HANDLE usb, WINUSB_SETUP_PACKET setup, uint8_t* buffer, DWORD length,
                            DWORD* transferred, OVERLAPPED* ov) {
  UsbFile* file = Bound(usb);
  if (!file) return false;
  // The packet's own Length decides how much is moved, so it must fit the buffer: Length 18 with
  // an 8-byte buffer is refused. A request without data may pass a null buffer.
  if (setup.Length > length || (setup.Length && !buffer)) return Fail(kErrorInvalidParameter);
  uint8_t raw[8];
  // The structure's memory is taken as the eight bytes sent to the device, so its fields must lie
  // in packet order without padding.
  std::memcpy(raw, &setup, sizeof raw);
  uint32_t count = 0;
  const uint32_t error = file->ops->control(file->device, raw, buffer, &count, file->controlTimeoutMs);
  // The transfer is already over here. With an overlapped record success is still TRUE, not a
  // pending request.
  return FinishSync(error, count, transferred, ov);
}

BOOL WinUsb_ReadPipe(WINUSB_INTERFACE_HANDLE usb, uint8_t pipe, uint8_t* buffer, DWORD length, DWORD* transferred,
                     OVERLAPPED* ov) {
  UsbFile* file = Bound(usb);
  if (!file) return false;
  // Bit 0x80 marks an input pipe. A null buffer is accepted only for a read of length 0.
  if (!(pipe & 0x80) || (length && !buffer)) return Fail(kErrorInvalidParameter);
  if (ov) return SubmitOverlappedRead(file, pipe, buffer, length, ov);
  // A synchronous read is an overlapped one that is waited for.
  Event done(true, false);
  OVERLAPPED local{};
  local.hEvent = &done;
  // SubmitOverlappedRead returns FALSE even when the read was queued; only the last error tells a
  // queued read from a failed one.
  if (!SubmitOverlappedRead(file, pipe, buffer, length, &local) && GetLastError() != kErrorIoPending) return false;
  return OverlappedResult(file, &local, transferred, true);
}

BOOL WinUsb_WritePipe(WINUSB_INTERFACE_HANDLE usb, uint8_t pipe, uint8_t* buffer, DWORD length, DWORD* transferred,
                      OVERLAPPED* ov) {
  UsbFile* file = Bound(usb);
  if (!file) return false;
  if ((pipe & 0x80) || (length && !buffer)) return Fail(kErrorInvalidParameter);
  uint32_t count = 0;
  // The final 0 is the time-out, which libusb takes as no limit, so the call blocks until the data
  // is out or an error ends it.
  const uint32_t error = file->ops->write(file->device, pipe, buffer, length, &count, 0);
  return FinishSync(error, count, transferred, ov);
}

// Only the time-out of pipe 0 has an effect; WinUsb_ControlTransfer uses it from the next request
// on. Other accepted settings return TRUE and store nothing.
BOOL WinUsb_SetPipePolicy(WINUSB_INTERFACE_HANDLE usb, uint8_t pipe, DWORD policy, DWORD valueLength, void* value) {
  UsbFile* file = Bound(usb);
  if (!file) return false;
  if (!value) return Fail(kErrorInvalidParameter);
  if (policy == PIPE_TRANSFER_TIMEOUT && valueLength == sizeof(DWORD)) {
    // Copied bytewise because the caller's pointer need not be aligned for a DWORD.
    if (pipe == 0) std::memcpy(&file->controlTimeoutMs, value, sizeof(DWORD));
    return true;  // bulk reads here wait until they complete or are aborted
  }
  if (policy == RAW_IO && valueLength == 1) return true;
  return Fail(kErrorInvalidParameter);
}

BOOL WinUsb_GetDescriptor(WINUSB_INTERFACE_HANDLE usb, uint8_t type, uint8_t index, uint16_t language, uint8_t* buffer,
                          DWORD length, DWORD* transferred) {
  UsbFile* file = Bound(usb);
  if (!file) return false;
  if (!buffer) return Fail(kErrorInvalidParameter);
  uint32_t count = 0;
  // count starts at 0 and holds the bytes received, which may be fewer than length when the
  // descriptor is shorter than the buffer.
  const uint32_t error = file->ops->descriptor(file->device, type, index, language, buffer, length, &count);
  return FinishSync(error, count, transferred, nullptr);
}

// One entry of the table searched by GetUsbProcAddress. The pointer has lost its type, so a caller
// must cast it back to the exact signature.
struct Export {
  const char* name;
  void* function;
};

// Makes the name from the function's own identifier, so the two can't drift apart. A new function
// can be found by name only once it is listed in the table.
#define VANTREL_WINUSB_EXPORT(fn) \
  { #fn, reinterpret_cast < void*>(&fn) }
// clang-format off
const Export kExports[] = {
    VANTREL_WINUSB_EXPORT(WinUsb_Initialize),      VANTREL_WINUSB_EXPORT(WinUsb_Free),
    VANTREL_WINUSB_EXPORT(WinUsb_GetOverlappedResult), VANTREL_WINUSB_EXPORT(WinUsb_AbortPipe),
    VANTREL_WINUSB_EXPORT(WinUsb_ResetPipe),       VANTREL_WINUSB_EXPORT(WinUsb_ControlTransfer),
    VANTREL_WINUSB_EXPORT(WinUsb_ReadPipe),        VANTREL_WINUSB_EXPORT(WinUsb_WritePipe),
    VANTREL_WINUSB_EXPORT(WinUsb_SetPipePolicy),   VANTREL_WINUSB_EXPORT(WinUsb_GetDescriptor),
};
// clang-format on
#undef VANTREL_WINUSB_EXPORT

// Its value is never used; the address is non-null and unique, which is all a module handle needs
// here.
char g_winUsbModule;  // the module token: its address

}  // namespace

void* LoadUsbLibrary(const char* name) {
  // Case is ignored but the extension is required: "winusb.DLL" is accepted, "winusb" is not.
  if (!name || strcasecmp(name, "WinUsb.dll") != 0) {
    SetLastError(kErrorFileNotFound);
    return nullptr;
  }
  return &g_winUsbModule;
}

void* GetUsbProcAddress(void* module, const char* name) {
  // Names are compared with case, unlike the library name. A foreign module, a null name and an
  // unknown name all end in the same error.
  if (module == &g_winUsbModule && name)
    for (const Export& e : kExports)
      if (std::strcmp(e.name, name) == 0) return e.function;
  SetLastError(127);  // ERROR_PROC_NOT_FOUND
  return nullptr;
}

// Stops the libusb event thread, which would otherwise go on running code that is about to be
// unloaded.
void ReleaseUsbAtUnload() {
  ReleaseLibusb();
  ReleaseSimUsb();
}

}  // namespace vantrel::host
