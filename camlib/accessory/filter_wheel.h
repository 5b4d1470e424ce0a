// The filter wheel's commands: slot count, target slot with direction,
// reset, and the slot the wheel reports. The count is stored in the device's
// configuration block (version 1, four bytes).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "accessory/accessory_port.h"

namespace vantrel {

class FilterWheel {
 public:
  static constexpr uint32_t kConfigVersion = 1;
  static constexpr size_t kConfigMaxBytes = 192;

  explicit FilterWheel(AccessoryPort& port) : port_(port) {}

  // The open after the USB transport: the stored count when it is one the
  // wheel can have, the board set-up, then a reset.
  HRESULT Open(const uint8_t* config, size_t length, uint32_t version);
  HRESULT Reset();
  // Low 8 bits the slot, bit 8 the direction; -1 resets.
  HRESULT SetPosition(int32_t value);
  // The commanded slot once the wheel reports it, else -1; E_FAIL when the
  // board's answer is not valid.
  HRESULT GetPosition(int32_t* slot);
  // A new count; `store` gives the configuration block to save (else empty).
  HRESULT SetSlot(int32_t count, std::vector<uint8_t>* store);
  int32_t GetSlot() const { return slots_; }
  bool ConfigLoaded() const { return loaded_; }

 private:
  AccessoryPort& port_;
  int32_t slots_ = 7;
  int32_t current_ = 0;
  bool loaded_ = false;
};

}  // namespace vantrel
