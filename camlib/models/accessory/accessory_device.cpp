#include "models/accessory/accessory_device.h"

#include "models/core/sensor_rules.h"
#include "usb/venreq.h"

namespace vantrel {

AccessoryBoard::AccessoryBoard(const CamModel* model, Implcfg* cfg, const char16_t* path)
    : CCmos(nullptr, 2, model, cfg, path, 4, 0) {}

HRESULT AccessoryBoard::OpenTransportAndConfig(EepromCfg& cfg) {
  const HRESULT hr = bOpenUSB(false, false);
  if (hr < 0) return hr;
  LoadEepromCfg(*this, cfg);
  return S_OK;
}

HRESULT AccessoryBoard::ReadFpga(uint16_t reg, uint32_t* value) {
  uint16_t v = 0;
  const HRESULT hr = bReadFPGA(reg, &v);
  if (hr >= 0 && value) *value = v;
  return hr;
}

HRESULT AccessoryBoard::ReadFpgaBytes(uint16_t reg, uint8_t out[4]) {
  return VenReq({kIn, 0x0C, 0, reg}, out, 4, nullptr, true);
}

HRESULT AccessoryBoard::GetFpgaVersion(uint16_t* version) { return GetStoredFpgaVersion(*this, version); }

}  // namespace vantrel
