// Device files: open by interface path or kernel-driver name, overlapped
// reads, I/O-control codes and closing with every request reaped.
#include "host/usb_driver.h"

#include <new>
#include <string>

#include "host/hid.h"
#include "host/usb.h"
#include "host/usb_backends.h"
#include "host/usb_file.h"
#include "host/usb_path.h"

namespace vantrel::host {
namespace {

bool Fail(DWORD error) {
  SetLastError(error);
  return false;
}

// Finds the device a path names among the present devices.
bool FindDevice(std::u16string_view name, UsbDeviceRef* found, bool* driverFile) {
  // One listing is taken and searched front to back, so the first match wins. The outputs are
  // written only on a match.
  UsbDeviceRef devices[kMaxUsbDevices];
  const uint32_t count = ListUsbDevices(devices, kMaxUsbDevices);
  InterfacePath path;
  uint32_t index = 0;
  uint16_t product = 0;
  const bool isInterface = ParseInterfacePath(name, &path);
  if (!isInterface && !ParseDriverPath(name, &index, &product)) return false;
  if (isInterface && !EqualsIgnoringCase(path.classText, kUsbDeviceClassText) &&
      !EqualsIgnoringCase(path.classText, kDriverClassText))
    return false;
  for (uint32_t i = 0; i < count; ++i) {
    const VantrelUsbDeviceInfo& d = devices[i].info;
    // An interface path is matched by vendor, product and instance text; its class text was
    // already checked above. A driver name needs the kernel-driver binding as well: nerilux-0-1234
    // matches index 0 with product 0x1234.
    const bool match = isInterface
                           ? (d.vendor == path.vendor && d.product == path.product &&
                              EqualsIgnoringCase(ToU16(d.instance), ToU16(path.instance.c_str())))
                           : (d.binding == VANTREL_USB_KERNEL_DRIVER && d.driverIndex == index && d.product == product);
    if (match) {
      *found = devices[i];
      *driverFile = !isInterface;
      return true;
    }
  }
  return false;
}

}  // namespace

// Null and INVALID_HANDLE_VALUE are ruled out before the magic is read, as neither points to an
// object.
UsbFile* FileFromHandle(void* handle) {
  auto* file = static_cast<UsbFile*>(handle);
  if (!file || handle == INVALID_HANDLE_VALUE || file->magic != UsbFile::kMagic) {
    SetLastError(kErrorInvalidHandle);
    return nullptr;
  }
  return file;
}

HANDLE CreateFileW(const char16_t* name, DWORD access, DWORD shareMode, DWORD creation, DWORD flags) {
  (void)flags;
  // HID devices are the files opened with shared read.
  if (name && creation == OPEN_EXISTING && shareMode == FILE_SHARE_READ) {
    // A shared-read name that is no HID path falls through and fails the share-mode test below
    // with kErrorInvalidParameter.
    if (HANDLE hid = OpenHidPath(name)) return hid;
  }
  // USB files are exclusive and need both directions; further access bits are ignored.
  if (!name || creation != OPEN_EXISTING || shareMode != 0 ||
      (access & (GENERIC_READ | GENERIC_WRITE)) != (GENERIC_READ | GENERIC_WRITE)) {
    SetLastError(kErrorInvalidParameter);
    return INVALID_HANDLE_VALUE;
  }
  UsbDeviceRef ref{};
  bool driverFile = false;
  if (!FindDevice(name, &ref, &driverFile)) {
    SetLastError(kErrorFileNotFound);
    return INVALID_HANDLE_VALUE;
  }
  void* device = nullptr;
  const uint32_t error = ref.ops->open(ref.info.instance, &device);
  if (error != 0) {
    SetLastError(error);
    return INVALID_HANDLE_VALUE;
  }
  // Short of memory the device is closed again, not left open and busy.
  auto* file = new (std::nothrow) UsbFile;
  if (!file) {
    ref.ops->close(device);
    SetLastError(kErrorNotEnoughMemory);
    return INVALID_HANDLE_VALUE;
  }
  file->ops = ref.ops;
  file->device = device;
  file->driverFile = driverFile;
  file->winusbKind = ref.info.binding == VANTREL_USB_WINUSB;
  // Clears what earlier calls on this thread left behind, so the last error after a successful
  // open is 0.
  SetLastError(0);
  return file;
}

BOOL CloseHandle(HANDLE handle) {
  // HID handles are sorted out first because they are not UsbFile objects.
  if (IsHidHandle(handle)) return CloseHid(handle);
  UsbFile* file = FileFromHandle(handle);
  if (!file) return false;
  // This must come before the wait: a read for which no data arrives ends only by being cancelled,
  // and its count would never drop.
  file->ops->close(file->device);  // cancels and reaps every request
  {
    // The inner scope releases the lock before the file, which owns the mutex, is deleted.
    std::unique_lock<std::mutex> lock(file->mutex);
    file->changed.wait(lock, [file] { return file->outstanding == 0; });
  }
  file->magic = 0;
  delete file;
  return true;
}

BOOL ReadFile(HANDLE handle, void* buffer, DWORD length, DWORD* read, OVERLAPPED* ov) {
  UsbFile* file = FileFromHandle(handle);
  if (!file) return false;
  if (!file->driverFile) return Fail(kErrorInvalidFunction);
  // 0x80 is no real bulk endpoint; the libusb back end replaces it with the device's frame
  // endpoint.
  if (ov) return SubmitOverlappedRead(file, 0x80, buffer, length, ov);
  // Without an overlapped record the read becomes a blocking I/O-control call whose input is pipe
  // number 0.
  uint32_t pipe = 0, count = 0;
  const uint32_t error =
      file->ops->ioctl(file->device, IOCTL_NERILUX_READ_PIPE, &pipe, sizeof pipe, buffer, length, &count);
  return FinishSync(error, count, read, nullptr);
}

BOOL GetOverlappedResult(HANDLE handle, OVERLAPPED* ov, DWORD* transferred, BOOL wait) {
  UsbFile* file = FileFromHandle(handle);
  return file && OverlappedResult(file, ov, transferred, wait);
}

BOOL DeviceIoControl(HANDLE handle, DWORD code, void* in, DWORD inLength, void* out, DWORD outLength, DWORD* returned,
                     OVERLAPPED* ov) {
  UsbFile* file = FileFromHandle(handle);
  if (!file) return false;
  if (!file->driverFile) return Fail(kErrorInvalidFunction);
  uint32_t count = 0;
  // The request has finished when this returns, even with an overlapped record; FinishSync then
  // fills the record and sets its event.
  const uint32_t error = file->ops->ioctl(file->device, code, in, inLength, out, outLength, &count);
  return FinishSync(error, count, returned, ov);
}

BOOL SetDeviceMaskWord(HANDLE handle, uint16_t word) {
  UsbFile* file = FileFromHandle(handle);
  if (!file) return false;
  // The back end reports no result here, so TRUE says only that the handle was valid.
  file->ops->set_mask_word(file->device, word);
  return true;
}

}  // namespace vantrel::host
