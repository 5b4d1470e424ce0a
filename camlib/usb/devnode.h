// A USB camera's device node: found in the system's device tree from the
// camera's identifier, disabled and enabled (the system removes and re-adds
// the device), power-cycled with a reset of the camera, and its chain of
// parent nodes described for diagnostics.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/cfgmgr.h"
#include "host/types.h"

namespace vantrel {

struct ICam;

// The camera opener a replug resets the device through (the library's open
// by identifier); null when no camera opens.
using CameraOpener = ICam* (*)(const char16_t* openText);

// The outcome of an operation on several nodes: how many succeeded, or,
// when none did, the last failure (a count of 0 would read as S_OK).
class NodeTally {
 public:
  void Add(HRESULT hr) {
    if (hr >= 0)
      ++count_;
    else
      failure_ = hr;
  }
  HRESULT Result() const { return count_ ? count_ : failure_; }

 private:
  HRESULT count_ = 0;
  HRESULT failure_ = S_OK;
};

// A configuration-manager result as an HRESULT.
HRESULT CfgMgrResult(host::CONFIGRET code);

// The nodes of a USB device path (the node of its instance; of several
// cameras of its vendor and product without that instance, the first) or of
// the driver's "index-product" form (every present node of that product);
// E_INVALIDARG when none, E_NOTIMPL without a configuration manager.
HRESULT GetDevInst(const char16_t* id, std::vector<host::DEVINST>* nodes);
// Disables and enables `node`, then opens the camera once to reset it; the
// reset's result, or E_POINTER when no camera opens afterwards.
HRESULT UsbReplug(host::DEVINST node, const char16_t* id, CameraOpener open);
// Enables (non-zero) or disables (0) every node of the identifier: the number
// switched; when none was, the look-up's or the last switch's failure.
HRESULT UsbEnable(const char16_t* id, int32_t enable);
// One text per parent of `node`, nearest first, up to the first whose
// hardware identifier begins with "ACPI".
std::vector<std::u16string> DumpDevStack(host::DEVINST node);

}  // namespace vantrel
