// SetupAPI device-interface lists and the kernel driver's object names over
// the back ends' device snapshots.
#include <memory>
#include <string>
#include <vector>

#include "host/hid.h"
#include "host/usb.h"
#include "host/usb_backends.h"
#include "host/usb_path.h"

namespace vantrel::host {
namespace {

struct DeviceInfoSet {
  static constexpr uint32_t kMagic = 0x44455653;  // "DEVS"
  uint32_t magic = kMagic;
  GUID interfaceClass;
  std::vector<std::u16string> paths;
};

DeviceInfoSet* SetFromHandle(HDEVINFO handle) {
  auto* set = static_cast<DeviceInfoSet*>(handle);
  if (!set || handle == INVALID_HANDLE_VALUE || set->magic != DeviceInfoSet::kMagic) {
    SetLastError(kErrorInvalidHandle);
    return nullptr;
  }
  return set;
}

// Every device carries the generic USB class; WinUSB devices installed with
// the maker's interface class carry that one too.
bool InClass(const VantrelUsbDeviceInfo& device, const GUID& interfaceClass) {
  if (interfaceClass == kUsbDeviceClass) return true;
  return interfaceClass == kDriverClass && device.makerClass && device.binding == VANTREL_USB_WINUSB;
}

}  // namespace

HDEVINFO SetupDiGetClassDevsW(const GUID* interfaceClass, DWORD flags) {
  if (!interfaceClass || !(flags & DIGCF_DEVICEINTERFACE)) {
    SetLastError(kErrorInvalidParameter);
    return INVALID_HANDLE_VALUE;
  }
  // Owned here until it is handed out, so a list short of memory is not lost.
  std::unique_ptr<DeviceInfoSet> set(new DeviceInfoSet);
  set->interfaceClass = *interfaceClass;
  const std::u16string_view classText = *interfaceClass == kDriverClass ? kDriverClassText : kUsbDeviceClassText;
  UsbDeviceRef devices[kMaxUsbDevices];
  const uint32_t count = ListUsbDevices(devices, kMaxUsbDevices);
  for (uint32_t i = 0; i < count; ++i)
    if (InClass(devices[i].info, *interfaceClass))
      set->paths.push_back(FormatInterfacePath(devices[i].info, classText));
  // HID devices installed under the maker's class (the guide-port adapter).
  if (*interfaceClass == kDriverClass)
    for (std::u16string& path : HidInterfacePaths(classText)) set->paths.push_back(std::move(path));
  SetLastError(0);
  return set.release();
}

BOOL SetupDiEnumDeviceInfo(HDEVINFO handle, DWORD index, SP_DEVINFO_DATA* device) {
  DeviceInfoSet* set = SetFromHandle(handle);
  if (!set) return false;
  if (!device) {
    SetLastError(kErrorInvalidParameter);
    return false;
  }
  if (index >= set->paths.size()) {
    SetLastError(kErrorNoMoreItems);
    return false;
  }
  device->ClassGuid = set->interfaceClass;
  device->DevInst = index;
  device->Reserved = index;
  return true;
}

BOOL SetupDiEnumDeviceInterfaces(HDEVINFO handle, SP_DEVINFO_DATA* device, const GUID* interfaceClass, DWORD member,
                                 SP_DEVICE_INTERFACE_DATA* data) {
  DeviceInfoSet* set = SetFromHandle(handle);
  if (!set) return false;
  if (!device || !interfaceClass || !data) {
    SetLastError(kErrorInvalidParameter);
    return false;
  }
  if (member != 0 || *interfaceClass != set->interfaceClass || device->Reserved >= set->paths.size()) {
    SetLastError(kErrorNoMoreItems);
    return false;
  }
  data->InterfaceClassGuid = *interfaceClass;
  data->Flags = 1;  // SPINT_ACTIVE
  data->Reserved = device->Reserved;
  return true;
}

BOOL SetupDiGetDeviceInterfaceDetailW(HDEVINFO handle, SP_DEVICE_INTERFACE_DATA* data,
                                      SP_DEVICE_INTERFACE_DETAIL_DATA_W* detail, DWORD detailSize, DWORD* requiredSize,
                                      SP_DEVINFO_DATA* device) {
  DeviceInfoSet* set = SetFromHandle(handle);
  if (!set) return false;
  if (!data || data->Reserved >= set->paths.size()) {
    SetLastError(kErrorInvalidParameter);
    return false;
  }
  const std::u16string& path = set->paths[data->Reserved];
  const DWORD needed = static_cast<DWORD>(sizeof(DWORD) + (path.size() + 1) * sizeof(char16_t));
  if (requiredSize) *requiredSize = needed;
  if (!detail || detailSize < needed) {
    SetLastError(kErrorInsufficientBuffer);
    return false;
  }
  path.copy(detail->DevicePath, path.size());
  detail->DevicePath[path.size()] = 0;
  if (device) SetupDiEnumDeviceInfo(handle, static_cast<DWORD>(data->Reserved), device);
  return true;
}

BOOL SetupDiDestroyDeviceInfoList(HDEVINFO handle) {
  DeviceInfoSet* set = SetFromHandle(handle);
  if (!set) return false;
  set->magic = 0;
  delete set;
  return true;
}

DWORD QueryDosDeviceW(const char16_t* name, char16_t* target, DWORD targetChars) {
  UsbDeviceRef devices[kMaxUsbDevices];
  const uint32_t count = name ? ListUsbDevices(devices, kMaxUsbDevices) : 0;
  for (uint32_t i = 0; i < count; ++i) {
    const VantrelUsbDeviceInfo& d = devices[i].info;
    if (d.binding != VANTREL_USB_KERNEL_DRIVER || FormatDriverName(d.driverIndex, d.product) != name) continue;
    // The target is the driver's device object; callers only ask whether it exists.
    const std::u16string text = u"\\Device\\" + FormatDriverName(d.driverIndex, d.product);
    if (!target || targetChars < text.size() + 2) {  // a multi-string: two terminators
      SetLastError(kErrorInsufficientBuffer);
      return 0;
    }
    text.copy(target, text.size());
    target[text.size()] = target[text.size() + 1] = 0;
    return static_cast<DWORD>(text.size() + 2);
  }
  SetLastError(kErrorFileNotFound);
  return 0;
}

}  // namespace vantrel::host
