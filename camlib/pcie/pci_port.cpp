#include "pcie/pci_port.h"

#include "base/trace.h"
#include "pcie/pci_cam.h"
#include "pcie/pci_wire.h"

namespace vantrel::pcie {

gentl::TLPort PciReadPort(std::shared_ptr<PciBase> device) {
  return [device](uint64_t address, uint8_t* buffer, uint64_t* length) -> HRESULT {
    if (!length || *length > 0xFFFF) return E_INVALIDARG;
    uint16_t n = static_cast<uint16_t>(*length);
    const HRESULT hr = device->ReadPort(static_cast<uint32_t>(address), buffer, n, kPortTimeoutMs);
    return hr < 0 ? hr : S_OK;
  };
}

gentl::TLPort PciWritePort(std::shared_ptr<PciBase> device, uint32_t offset) {
  return [device, offset](uint64_t address, uint8_t* data, uint64_t* length) -> HRESULT {
    if (!length || *length > kMaxWriteData) return E_INVALIDARG;
    HRESULT hr;
    {
      std::lock_guard<std::mutex> lock(device->mutex());
      hr = device->WriteMem(static_cast<uint32_t>(address + offset), data, static_cast<uint16_t>(*length));
    }
    if (hr < 0) LOG_ERROR("%s: hr = 0x%08x", "WritePort", static_cast<unsigned>(hr));
    return hr;
  };
}

}  // namespace vantrel::pcie
