// The three operations every interface of the camera object starts with.
//
// Interfaces declare their operations in slot order and have no virtual
// destructor: under the Itanium ABI slot N is then the N-th virtual function,
// and hosts may call the slots directly through the handle. Release goes
// through its slot; nothing is ever deleted through an interface pointer.
#pragma once

#include <cstdint>

#include "host/types.h"

namespace vantrel {

struct IUnknown {
 public:
  virtual HRESULT QueryInterface(const GUID& iid, void** out) = 0;  // 0
  virtual uint32_t AddRef() = 0;                                    // 1
  virtual uint32_t Release() = 0;                                   // 2

 protected:
  ~IUnknown() = default;
};

// {00000000-0000-0000-C000-000000000046}
constexpr GUID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

}  // namespace vantrel
