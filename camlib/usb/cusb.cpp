// CUsb construction, the device handle and the pipe operations.
#include "usb/cusb.h"

#include <string>

#include "base/implcfg.h"
#include "base/trace.h"
#include "device/catalogue.h"
#include "host/usb_driver.h"
#include "usb/handle_table.h"
#include "usb/usb_path.h"

namespace vantrel {

CUsb::CUsb(const std::atomic<uint8_t>* res, uint8_t ep, const CamModel* m, Implcfg* c, const char16_t* p,
           uint32_t slots, uint8_t plan)
    : Cam(m, c, res), endpoint(ep), blockPlan(plan) {
  // More slots than buffers would overrun the slot arrays.
  requestSlots = slots < kMaxRequestSlots ? slots : kMaxRequestSlots;
  const ModelSlot* slot = SlotOf(m);
  const uint32_t defaultSize = slot ? slot->blockSize : 0;
  const bool usb3 = m && (m->flag & modelflag::kUsb3);
  blockSize = ScaledBlockSize(c ? c->usbBlockSize : 100, defaultSize, usb3);
  CtorCommon(p);
}

CUsb::CUsb(const std::atomic<uint8_t>* res, const char16_t* p) : Cam(nullptr, nullptr, res) { CtorCommon(p); }

void CUsb::CtorCommon(const char16_t* p) {
  const ModelSlot* slot = SlotOf(model);
  LOG_DEBUG("%s: %s, usbblocksize = %u, %u", "ctor", TraceText(p ? p : u"").c_str(), blockSize,
            slot ? slot->blockSize : 0);
  legacyOpen = 1;
  kernelDriver = 1;
  recoveryBudget = static_cast<int32_t>(requestSlots) + 1;
  // Accessory devices share the device with one camera.
  shared = !model || (model->flag & modelflag::kNonCamera) ? 1 : 0;
  // A path that does not fit is cut; opening it then fails to parse or to find the device.
  const size_t n = p ? WideLength(p, kUsbPathChars - 1) : 0;
  for (size_t i = 0; i < n; ++i) path[i] = p[i];
  path[n] = 0;
}

CUsb::~CUsb() {
  CloseUSB();
  DelHandle();
  // A board of the legacy protocol that was released unstarted closed its
  // handle without a close: the open's buffers and events are still held.
  FreeOpenResources();
  LOG_DEBUG("%s: vid = 0x%04hx, pid = 0x%04hx, packet = %u, nopackettimeout = %d", "~CUsb", vid, pid, blocksReceived,
            static_cast<int>(noPacketTimeout));
}

bool CUsb::IsOpened() { return device != host::INVALID_HANDLE_VALUE && hropen >= 0; }

HRESULT CUsb::NewHandle() {
  if (device != host::INVALID_HANDLE_VALUE) return 0;
  LOG_DEBUG("%s", "NewHandle");
  deviceGone = 0;
  const HRESULT hr = path[0] == u'\\' ? OpenInterfacePath() : OpenDriverPath();
  if (hr < 0) return hr;
  if (device == host::INVALID_HANDLE_VALUE) {
    DelHandle();
    return hr;
  }
  LOG_DEBUG("%s", "PostNewHandle");
  revision = GetRevision();
  return 0;
}

HRESULT CUsb::OpenInterfacePath() {
  if (!BindWinUsb()) {
    DelHandle();
    return ErrorToHresult(host::kErrorNotSupported);
  }
  if (!ParseUsbPath(path, &vid, &pid)) {
    LOG_ERROR("%s: failed to parse path", "NewHandle");
    DelHandle();
    return static_cast<HRESULT>(0x80070002u);
  }
  const std::u16string name = std::u16string(path) + u"#" + host::kUsbDeviceClassText;
  const UsbHandles h = AcquireUsbHandle(name.c_str(), shared != 0);
  if (h.file == host::INVALID_HANDLE_VALUE) {
    if (h.error == host::kErrorAccessDenied || h.error == host::kErrorBusy) {
      LOG_ERROR("%s: busy", "NewHandle");
      DelHandle();
      return static_cast<HRESULT>(0x800700AAu);
    }
    LOG_ERROR("%s: errno = %u", "NewHandle", h.error);
    DelHandle();
    return ErrorToHresult(h.error);
  }
  device = h.file;
  winusb = h.usb;
  kernelDriver = 0;
  DWORD timeout = 2000;
  WinUsb().SetPipePolicy(winusb, 0, host::PIPE_TRANSFER_TIMEOUT, sizeof(timeout), &timeout);
  if (endpoint) {
    uint8_t raw = 1;
    WinUsb().SetPipePolicy(winusb, static_cast<uint8_t>(endpoint | 0x80), host::RAW_IO, 1, &raw);
  }
  return 0;
}

HRESULT CUsb::OpenDriverPath() {
  if (!path[0]) {
    DelHandle();
    return E_FAIL;
  }
  uint32_t index = 0;
  if (!ParseIndexPath(path, &index, &pid)) {
    LOG_ERROR("%s: failed to parse path", "NewHandle");
    DelHandle();
    return static_cast<HRESULT>(0x80070002u);
  }
  const std::u16string name = u"\\\\.\\nerilux-" + std::u16string(path);
  device = host::CreateFileW(name.c_str(), host::GENERIC_READ | host::GENERIC_WRITE, 0, host::OPEN_EXISTING,
                             host::FILE_FLAG_OVERLAPPED);
  if (device == host::INVALID_HANDLE_VALUE) {
    const DWORD error = host::GetLastError();
    if (error == host::kErrorAccessDenied) {
      LOG_ERROR("%s: busy", "NewHandle");
      DelHandle();
      return static_cast<HRESULT>(0x800700AAu);
    }
    LOG_ERROR("%s: errno = %u", "NewHandle", error);
    DelHandle();
    return ErrorToHresult(error);
  }
  kernelDriver = 1;
  return 0;
}

void CUsb::DelHandle() {
  LOG_DEBUG("%s: <--", "DelHandle");
  if (device != host::INVALID_HANDLE_VALUE && !ReleaseUsbHandle(device, shared != 0)) host::CloseHandle(device);
  device = host::INVALID_HANDLE_VALUE;
  winusb = nullptr;
  LOG_DEBUG("%s: -->", "DelHandle");
}

bool CUsb::IoctlOk(DWORD code, void* in, DWORD inLength, void* out, DWORD outLength, DWORD* returned) {
  DWORD local = 0;
  return host::DeviceIoControl(device, code, in, inLength, out, outLength, returned ? returned : &local, nullptr) != 0;
}

uint16_t CUsb::GetRevision() {
  uint8_t d[18] = {};
  DWORD got = 0;
  if (kernelDriver) {
    if (IoctlOk(host::IOCTL_NERILUX_GET_DESCRIPTOR, nullptr, 0, d, sizeof(d), &got) && got >= 12)
      vid = static_cast<uint16_t>(d[8] | d[9] << 8);
    else
      got = 0;
  } else if (WinUsb().GetDescriptor) {
    if (!WinUsb().GetDescriptor(winusb, host::USB_DEVICE_DESCRIPTOR_TYPE, 0, 0, d, sizeof(d), &got)) got = 0;
  }
  const uint16_t bcd = got >= 14 ? static_cast<uint16_t>(d[12] | d[13] << 8) : 0;
  LOG_DEBUG("%s: %hu", "GetRevision", bcd);
  return bcd;
}

bool CUsb::IsDeviceGone(DWORD error) {
  if (deviceGone) return true;
  if (error != host::kErrorGenFailure) return false;
  if (kernelDriver) {
    uint8_t gone = 0;
    if (!IoctlOk(host::IOCTL_NERILUX_DEVICE_GONE, nullptr, 0, &gone, 1, nullptr) || !gone) return false;
  }
  deviceGone = 1;
  return true;
}

HRESULT CUsb::AbortPipe() {
  LOG_DEBUG("%s", "AbortPipe");
  BOOL ok;
  if (kernelDriver) {
    uint32_t pipe = 0;
    ok = IoctlOk(host::IOCTL_NERILUX_ABORT_PIPE, &pipe, sizeof(pipe), nullptr, 0, nullptr);
  } else {
    if (!winusb) return E_UNEXPECTED;
    ok = WinUsb().AbortPipe(winusb, static_cast<uint8_t>(endpoint | 0x80));
  }
  return ok ? 0 : ErrorToHresult(host::GetLastError());
}

void CUsb::ResetPipe() {
  LOG_ERROR("%s", "ResetPipe");
  if (kernelDriver) {
    uint32_t pipe = 0;
    IoctlOk(host::IOCTL_NERILUX_RESET_PIPE, &pipe, sizeof(pipe), nullptr, 0, nullptr);
  } else if (winusb) {
    WinUsb().ResetPipe(winusb, static_cast<uint8_t>(endpoint | 0x80));
  }
}

void CUsb::ResetPort() {
  if (!kernelDriver) return;
  LOG_DEBUG("%s", "ResetPort");
  IoctlOk(host::IOCTL_NERILUX_RESET_PORT, nullptr, 0, nullptr, 0, nullptr);
}

HRESULT CUsb::ReadPipe(uint32_t n, void* buffer, uint32_t size, void* cancelEvent) {
  DWORD got = 0;
  if (kernelDriver) {
    uint32_t pipe = n - 1;
    if (IoctlOk(host::IOCTL_NERILUX_READ_PIPE, &pipe, sizeof(pipe), buffer, size, &got))
      return static_cast<HRESULT>(got);
  } else {
    if (!winusb || !pipeEvent) return E_UNEXPECTED;
    pipeEvent->Reset();
    host::OVERLAPPED ov{};
    ov.hEvent = pipeEvent;
    const auto ep = static_cast<uint8_t>(n | 0x80);
    if (WinUsb().ReadPipe(winusb, ep, static_cast<uint8_t*>(buffer), size, &got, &ov)) return static_cast<HRESULT>(got);
    if (host::GetLastError() == host::kErrorIoPending) {
      Event* events[2] = {pipeEvent, static_cast<Event*>(cancelEvent)};
      const DWORD w = host::WaitForEvents(events, cancelEvent ? 2 : 1, false, host::INFINITE);
      if (w == host::WAIT_OBJECT_0 && WinUsb().GetOverlappedResult(winusb, &ov, &got, 0))
        return static_cast<HRESULT>(got);
      LOG_DEBUG("%s: abort pipe = %u", "ReadPipe", n);
      WinUsb().AbortPipe(winusb, ep);
      return E_UNEXPECTED;
    }
  }
  const DWORD error = host::GetLastError();
  LOG_DEBUG("%s: errno = %u", "ReadPipe", error);
  return error == host::kErrorInvalidFunction ? E_INVALIDARG : ErrorToHresult(error);
}

HRESULT CUsb::WritePipe(uint32_t n, const void* data, uint32_t size) {
  LOG_VERBOSE("%s: %u, %p, %u", "WritePipe", n, data, size);
  DWORD done = 0;
  BOOL ok;
  if (kernelDriver) {
    uint32_t pipe = n;
    ok = IoctlOk(host::IOCTL_NERILUX_WRITE_PIPE, &pipe, sizeof(pipe), const_cast<void*>(data), size, &done);
  } else {
    if (!winusb) return E_UNEXPECTED;
    ok = WinUsb().WritePipe(winusb, static_cast<uint8_t>(n), static_cast<uint8_t*>(const_cast<void*>(data)), size,
                            &done, nullptr);
  }
  return ok ? static_cast<HRESULT>(done) : ErrorToHresult(host::GetLastError());
}

}  // namespace vantrel
