// The filter wheel: its slot count comes from the EEPROM's configuration
// block at open and goes there whenever the host sets it.
#include "models/accessory/accessories.h"

namespace vantrel {

HRESULT CFILTERWHEEL::GetPosition() {
  int32_t slot = -1;
  const HRESULT hr = wheel_.GetPosition(&slot);
  return hr < 0 ? hr : slot;
}

HRESULT CFILTERWHEEL::SetSlot(int32_t count) {
  SaveEepromCfg(*this, FilterWheel::kConfigVersion, reinterpret_cast<const uint8_t*>(&count), sizeof count,
                FilterWheel::kConfigMaxBytes);
  return wheel_.SetSlot(count, nullptr);
}

}  // namespace vantrel
