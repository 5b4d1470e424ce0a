// The command interfaces of the accessory devices that have one: the filter
// wheel (reached through option codes 72 and 73) and the auto-focus adapter
// (reached through Nerilux_AAF). Their device classes fill in the camera
// object's pointers when they are built.
#pragma once

#include <cstdint>

#include "host/types.h"

namespace vantrel {

struct IFILTERWHEEL {
  virtual HRESULT SetPosition(int32_t value) = 0;  // low 8 bits the slot, bit 8 the direction, -1 resets
  virtual HRESULT GetPosition() = 0;               // the slot, -1 while it reports none, or a failure
  virtual HRESULT SetSlot(int32_t count) = 0;      // the slot count, stored in the device
  virtual int32_t GetSlot() = 0;

 protected:
  ~IFILTERWHEEL() = default;
};

struct IAAF {
  virtual HRESULT Command(uint32_t action, uint32_t value, int32_t* out) = 0;

 protected:
  ~IAAF() = default;
};

}  // namespace vantrel
