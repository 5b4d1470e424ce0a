#include "models/cmos/pll_speed_camera.h"

#include "usb/venreq.h"

namespace vantrel::pllspeed {

HRESULT CheckSensorWord(CCmos& cam, uint16_t reg, uint16_t id) {
  uint8_t reply[3] = {};
  const HRESULT hr = cam.VenReq({kIn, cam.GetRegReadRequest(), 0, reg}, reply, 3, nullptr, true);
  const auto word = static_cast<uint16_t>(hr >= 0 ? reply[0] << 8 | reply[1] : 0);
  if (word == id) return S_OK;
  LOG_ERROR("%s: chipid timeout, chipid = 0x%04hx", "InitSensor", word);
  return kChipIdTimeout;
}

}  // namespace vantrel::pllspeed
