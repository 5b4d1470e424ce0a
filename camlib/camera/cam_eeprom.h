// The per-camera store keeps part of its values in the camera's EEPROM; this
// adapter lends it the camera object's EEPROM operations for one call.
#pragma once

#include "base/implcfg.h"
#include "camera/icam.h"

namespace vantrel {

class CamEeprom final : public ImplcfgEeprom {
 public:
  explicit CamEeprom(ICam& cam) : cam_(cam) {}
  HRESULT read_EEPROM(int32_t address, uint8_t* buffer, uint32_t length) override {
    return cam_.read_EEPROM(address, buffer, length);
  }
  HRESULT write_EEPROM(int32_t address, const uint8_t* buffer, uint32_t length) override {
    return cam_.write_EEPROM(address, buffer, length);
  }

 private:
  ICam& cam_;
};

}  // namespace vantrel
