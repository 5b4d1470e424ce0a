/*
 * Serves a camera's board requests for two board generations, picked by the flag given at
 * construction. On the second board, cooling and temperature share the state of one cooling
 * object; on the first they go to free functions that work on the camera. LED and tail light meet
 * in one register on the second board, so the later call decides what is lit.
 */
#include "models/common/bridged_board_services.h"

#include "base/hresult.h"
#include "device/caps.h"
#include "models/boards/cooled_bulk_map.h"
#include "models/common/first_cooled_board.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_bulk_sensor.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel {
namespace {

// The second board offers its tail light from this version word on.
constexpr uint16_t kTailLightVersion = 1056;
constexpr uint16_t kLight = cooledreg::kLight;  // the second board's status light: 1 on, 0 off

}  // namespace

uint32_t BridgedBoardServices::Caps(const CUsb& cam) const {
  if (second_) return BoardCapsOf(cam, {0, devcap::kTailLight, kTailLightVersion});
  return BoardCapsOf(cam, {devcap::kReload});
}

// The class-qualified call bypasses any override, so a camera whose own SetLEDState forwards here
// does not call itself again. The second board ignores `led` and `period`.
HRESULT BridgedBoardServices::SetLed(CSonyCmos& cam, uint16_t led, uint16_t state, uint16_t period) {
  return second_ ? Light(cam, state) : cam.CSonyCmos::SetLEDState(led, state, period);
}

HRESULT BridgedBoardServices::SetTailLight(CSonyCmos& cam, int32_t on) {
  return second_ ? Light(cam, static_cast<uint16_t>(on)) : cam.CSonyCmos::SetTailLight(on);
}

HRESULT BridgedBoardServices::SetTec(CSonyCmos& cam, bool on) {
  if (second_) return cooling_.SetTec(cam, on);
  return poweredcooling::SetTec(cam, on, firstcooled::kTec4700);
}

HRESULT BridgedBoardServices::SetFan(CSonyCmos& cam, int32_t level) {
  if (second_) return cooling_.SetFan(cam, level);
  return firstcooled::SetFan(cam, static_cast<uint16_t>(level), firstcooled::kTec4700);
}

HRESULT BridgedBoardServices::Temperature(CSonyCmos& cam, uint16_t firstRegister, int16_t* tenths) {
  if (second_) return cooling_.Temperature(cam, tenths);
  return ReadWokenTemperature(cam, firstRegister, cam.powerSwitch != 0, tenths);
}

// The boards take opposite values: switching on writes 0 slots to the second but 1 to the first,
// which ignores `slots`.
HRESULT BridgedBoardServices::SetRealtime(CSonyCmos& cam, bool on, uint16_t slots) {
  if (second_) return cam.bWriteReg(bulkreg::kSlots, on ? 0 : slots);
  return cam.bWriteReg(sonyreg::kRealtime, on ? 1 : 0);
}

HRESULT BridgedBoardServices::FpgaVersion(CSonyCmos& cam, uint16_t* version) {
  if (second_) return GetStoredFpgaVersion(cam, version);
  if (!version) return E_POINTER;
  return cam.bReadReg(sonyreg::kFpgaVersion, version);
}

// State 2 is refused before any write; 1 lights, and other values write 0, so a tail light value
// of 3 switches it off.
HRESULT BridgedBoardServices::Light(CUsb& cam, uint16_t state) {
  if (state == 2) return E_NOTIMPL;
  return cam.bWriteReg(kLight, state == 1 ? 1 : 0);
}

}  // namespace vantrel
