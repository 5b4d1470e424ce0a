#include "host/hid.h"

#include <cstring>

#include "host/hid_hidraw.h"
#include "host/overlapped.h"
#include "host/usb_backends.h"
#include "host/usb_path.h"

namespace vantrel::host {
namespace {

struct HidFile {
  static constexpr uint32_t kMagic = 0x48494446;  // "HIDF"
  uint32_t magic = kMagic;
  const VantrelHidOps* ops = nullptr;
  void* device = nullptr;
};

constexpr uint32_t kMaxHidDevices = 64;

const VantrelHidOps* SimHidOps() {
  auto entry = reinterpret_cast<VantrelSimHidOpsFn>(SimSymbol(VANTREL_SIM_HID_OPS));
  return entry ? entry() : nullptr;
}

struct HidRef {
  const VantrelHidOps* ops;
  VantrelHidDeviceInfo info;
};

std::vector<HidRef> ListHid() {
  std::vector<HidRef> all;
  for (const VantrelHidOps* ops : {HidrawOps(), SimHidOps()}) {
    if (!ops) continue;
    VantrelHidDeviceInfo infos[kMaxHidDevices];
    const uint32_t n = ops->list(infos, kMaxHidDevices);
    for (uint32_t i = 0; i < n && i < kMaxHidDevices; ++i) {
      infos[i].instance[sizeof infos[i].instance - 1] = 0;
      all.push_back({ops, infos[i]});
    }
  }
  return all;
}

VantrelUsbDeviceInfo AsUsbInfo(const VantrelHidDeviceInfo& hid) {
  VantrelUsbDeviceInfo info{};
  info.vendor = hid.vendor;
  info.product = hid.product;
  std::memcpy(info.instance, hid.instance, sizeof info.instance);
  return info;
}

HidFile* HidFromHandle(HANDLE handle) {
  auto* file = static_cast<HidFile*>(handle);
  return file && handle != INVALID_HANDLE_VALUE && file->magic == HidFile::kMagic ? file : nullptr;
}

BOOL SetOutputReport(HANDLE handle, void* report, DWORD length) {
  HidFile* file = HidFromHandle(handle);
  if (!file || !report || !length) {
    SetLastError(file ? kErrorInvalidParameter : kErrorInvalidHandle);
    return false;
  }
  const uint32_t error = file->ops->set_output(file->device, static_cast<const uint8_t*>(report), length);
  SetLastError(error);
  return error == 0;
}

BOOL GetInputReport(HANDLE handle, void* report, DWORD length) {
  HidFile* file = HidFromHandle(handle);
  if (!file || !report || !length) {
    SetLastError(file ? kErrorInvalidParameter : kErrorInvalidHandle);
    return false;
  }
  const uint32_t error = file->ops->get_input(file->device, static_cast<uint8_t*>(report), length);
  SetLastError(error);
  return error == 0;
}

int g_module;  // the module token

}  // namespace

std::vector<std::u16string> HidInterfacePaths(std::u16string_view classText) {
  std::vector<std::u16string> paths;
  for (const HidRef& ref : ListHid()) paths.push_back(FormatInterfacePath(AsUsbInfo(ref.info), classText));
  return paths;
}

HANDLE OpenHidPath(const char16_t* path) {
  InterfacePath parsed;
  if (!path || !ParseInterfacePath(path, &parsed)) return nullptr;
  for (const HidRef& ref : ListHid()) {
    if (ref.info.vendor != parsed.vendor || ref.info.product != parsed.product ||
        !EqualsIgnoringCase(ToU16(ref.info.instance), ToU16(parsed.instance.c_str())))
      continue;
    void* device = nullptr;
    const uint32_t error = ref.ops->open(ref.info.instance, &device);
    if (error != 0) {
      SetLastError(error);
      return INVALID_HANDLE_VALUE;
    }
    auto* file = new HidFile;
    file->ops = ref.ops;
    file->device = device;
    SetLastError(0);
    return file;
  }
  return nullptr;
}

bool IsHidHandle(HANDLE handle) { return HidFromHandle(handle) != nullptr; }

BOOL CloseHid(HANDLE handle) {
  HidFile* file = HidFromHandle(handle);
  if (!file) return false;
  file->ops->close(file->device);
  file->magic = 0;
  delete file;
  return true;
}

void* LoadHidLibrary(const char16_t* name) {
  return name && EqualsIgnoringCase(name, u"hid.dll") ? &g_module : nullptr;
}

void* GetHidProcAddress(void* module, const char* name) {
  if (module != &g_module || !name) return nullptr;
  if (std::strcmp(name, "HidD_SetOutputReport") == 0)
    return reinterpret_cast<void*>(static_cast<PFN_HidD_SetOutputReport>(SetOutputReport));
  if (std::strcmp(name, "HidD_GetInputReport") == 0)
    return reinterpret_cast<void*>(static_cast<PFN_HidD_GetInputReport>(GetInputReport));
  return nullptr;
}

}  // namespace vantrel::host
