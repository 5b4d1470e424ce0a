// A USB transport on a device path without a camera: it opens the device
// handle for a few requests (serial number, guide port) and nothing else.
#pragma once

#include "usb/cusb.h"

namespace vantrel {

class UsbProbe final : public CUsb {
 public:
  explicit UsbProbe(const char16_t* path) : CUsb(nullptr, path) {}
  void Destroy() override { delete this; }
  HRESULT NormalizeRoi(RECT*) override { return E_NOTIMPL; }
  HRESULT SetRealtime(bool) override { return E_NOTIMPL; }

 private:
  ~UsbProbe() = default;  // through Destroy only
};

}  // namespace vantrel
