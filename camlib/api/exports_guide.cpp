// The guide port without a camera handle: the first enumerated camera with a
// guide port, else the stand-alone USB guide adapter (a HID device). One port
// is connected at a time, process-wide. One lock keeps the connection whole
// for a host that guides on one thread and connects on another.
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>

#include "api/exports.h"
#include "base/model_flags.h"
#include "host/hid.h"
#include "host/usb.h"
#include "host/usb_driver.h"
#include "usb/usb_path.h"
#include "usb/usb_probe.h"

using namespace vantrel;

namespace {

constexpr uint16_t kAdapterVendor = 0x10C4;
constexpr uint16_t kAdapterProduct = 0x82CD;
constexpr uint32_t kEnumRecords = 128;
constexpr uint32_t kDetailBytes = 1032;

struct Adapter {
  host::PFN_HidD_SetOutputReport setOutput;
  host::PFN_HidD_GetInputReport getInput;
  std::u16string path;
  host::HANDLE file;
};

// At most one of the two is set, both under g_guideLock.
std::mutex g_guideLock;
UsbProbe* g_cameraPort = nullptr;
Adapter* g_adapter = nullptr;

struct ProbeRelease {
  void operator()(UsbProbe* port) const { port->Destroy(); }
};
using ProbeOwner = std::unique_ptr<UsbProbe, ProbeRelease>;

// The device-information list, destroyed whichever way the search ends.
struct DeviceInfoList {
  host::HDEVINFO set;
  ~DeviceInfoList() {
    if (set != host::INVALID_HANDLE_VALUE) host::SetupDiDestroyDeviceInfoList(set);
  }
};

void Disconnect() {
  if (g_cameraPort) {
    g_cameraPort->DelHandle();
    g_cameraPort->Destroy();
    g_cameraPort = nullptr;
  } else if (g_adapter) {
    host::CloseHandle(g_adapter->file);
    delete g_adapter;
    g_adapter = nullptr;
  }
}

bool ConnectCamera() {
  NxCamDevice list[kEnumRecords];
  const uint32_t count = DllEnumV2(list);
  for (uint32_t i = 0; i < count && i < kEnumRecords; ++i) {
    if (!list[i].model || !(list[i].model->flag & modelflag::kSt4)) continue;
    ProbeOwner port(new UsbProbe(list[i].id));
    if (port->NewHandle() >= 0) {
      g_cameraPort = port.release();
      return true;
    }
  }
  return false;
}

// The adapter's vendor and product from its interface path, either case.
bool IsAdapterPath(const char16_t* path) {
  uint16_t vid = 0, pid = 0;
  return ParseUsbPath(path, &vid, &pid) && vid == kAdapterVendor && pid == kAdapterProduct;
}

// Opens the first adapter among the present devices of the maker's class.
bool ConnectAdapter() {
  const DeviceInfoList list{
      host::SetupDiGetClassDevsW(&host::kDriverClass, host::DIGCF_PRESENT | host::DIGCF_DEVICEINTERFACE)};
  const host::HDEVINFO set = list.set;
  if (set == host::INVALID_HANDLE_VALUE) return false;
  bool connected = false;
  alignas(8) uint8_t detailBytes[kDetailBytes];
  auto* detail = reinterpret_cast<host::SP_DEVICE_INTERFACE_DETAIL_DATA_W*>(detailBytes);
  host::SP_DEVINFO_DATA device{};
  device.cbSize = sizeof device;
  for (DWORD index = 0; host::SetupDiEnumDeviceInfo(set, index, &device); ++index) {
    host::SP_DEVICE_INTERFACE_DATA data{};
    data.cbSize = sizeof data;
    if (!host::SetupDiEnumDeviceInterfaces(set, &device, &host::kDriverClass, 0, &data)) continue;
    std::memset(detailBytes, 0, sizeof detailBytes);
    detail->cbSize = 6;
    if (!host::SetupDiGetDeviceInterfaceDetailW(set, &data, detail, kDetailBytes, nullptr, nullptr)) continue;
    if (!IsAdapterPath(detail->DevicePath)) continue;
    // The first adapter ends the search, whether it opens or not.
    host::HANDLE file = host::CreateFileW(detail->DevicePath, host::GENERIC_READ | host::GENERIC_WRITE,
                                          host::FILE_SHARE_READ, host::OPEN_EXISTING, 0);
    if (file != host::INVALID_HANDLE_VALUE && file) {
      void* hid = host::LoadHidLibrary(u"hid.dll");
      auto setOutput =
          reinterpret_cast<host::PFN_HidD_SetOutputReport>(host::GetHidProcAddress(hid, "HidD_SetOutputReport"));
      auto getInput =
          reinterpret_cast<host::PFN_HidD_GetInputReport>(host::GetHidProcAddress(hid, "HidD_GetInputReport"));
      std::unique_ptr<Adapter> adapter;
      if (hid && setOutput && getInput) {
        try {
          adapter.reset(new Adapter{setOutput, getInput, detail->DevicePath, file});
        } catch (...) {
          host::CloseHandle(file);
          throw;
        }
      } else {
        host::CloseHandle(file);
      }
      g_adapter = adapter.release();
      connected = g_adapter != nullptr;
    }
    break;
  }
  return connected;
}

void Pulse(uint32_t direction, uint32_t duration) {
  if (g_cameraPort) {
    g_cameraPort->ST4PlusGuide(direction, duration);
  } else if (g_adapter) {
    uint8_t report[4] = {3, static_cast<uint8_t>(0x82 + direction), static_cast<uint8_t>(duration),
                         static_cast<uint8_t>(duration >> 8)};
    g_adapter->setOutput(g_adapter->file, report, sizeof report);
  }
}

int32_t GuideState() {
  if (g_cameraPort) return g_cameraPort->ST4PlusGuideState() ? 1 : 0;
  if (g_adapter) {
    uint8_t report[2] = {5, 0};
    return g_adapter->getInput(g_adapter->file, report, sizeof report) && report[1] ? 1 : 0;
  }
  return 0;
}

}  // namespace

extern "C" {

// A connection that fails for want of memory connects nothing: 0.
NERILUX_API int32_t DllST4Connect(int32_t connect) {
  const int32_t connected = Guarded([&]() -> int32_t {
    std::lock_guard<std::mutex> lock(g_guideLock);
    if (!connect) {
      Disconnect();
      return 1;
    }
    if (g_cameraPort || g_adapter) return 1;
    if (ConnectCamera()) return 1;
    return ConnectAdapter() ? 1 : 0;
  });
  return connected == 1 ? 1 : 0;
}

NERILUX_API void DllST4PlusGuide(uint32_t direction, uint32_t duration) {
  Guarded([&] {
    std::lock_guard<std::mutex> lock(g_guideLock);
    Pulse(direction, duration);
  });
}

NERILUX_API int32_t DllST4PlusGuideState(void) {
  const int32_t state = Guarded([] {
    std::lock_guard<std::mutex> lock(g_guideLock);
    return GuideState();
  });
  return state == 1 ? 1 : 0;
}

}  // extern "C"
