// Register ports of a PCIe camera for its GenICam description: reads and
// writes through the board's register-file protocol, each under the device
// mutex.
#pragma once

#include <memory>

#include "gentl/genicam_access.h"
#include "pcie/pci_base.h"

namespace vantrel::pcie {

// Reads with the port time-out and reports the requested length back.
gentl::TLPort PciReadPort(std::shared_ptr<PciBase> device);
// Writes at address + offset, waiting for the write's acknowledge; a length
// that one write request cannot carry is refused (E_INVALIDARG).
gentl::TLPort PciWritePort(std::shared_ptr<PciBase> device, uint32_t offset = 0);

}  // namespace vantrel::pcie
