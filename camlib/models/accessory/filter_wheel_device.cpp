// The filter wheel: its slot count comes from the EEPROM's configuration
// block at open and goes there whenever the host sets it.
#include "device/stored_config.h"
#include "models/accessory/accessories.h"

namespace vantrel {

HRESULT CFILTERWHEEL::OpenUSB() {
  const HRESULT hr = bOpenUSB(kUsb.legacyStart, kUsb.selectInterface);
  if (hr < 0) return hr;
  EepromCfg cfg;
  LoadEepromCfg(*this, cfg);
  return wheel_.Open(cfg.data.data(), cfg.data.size(), cfg.version);
}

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

ICam* CreateFilterWheel(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplFILTERWHEEL>(path, std::move(cfg), model);
}

}  // namespace vantrel
