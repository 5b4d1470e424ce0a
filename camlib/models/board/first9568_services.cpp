/*
 * Level 0 touches only the heater's switch register, other levels use a shared helper, and the
 * temperature read is told whether the TEC is powered.
 */
#include "models/board/first9568_services.h"

#include "models/board/board_cooling.h"

namespace vantrel::first9568board {

HRESULT SetHeat(CUsb& cam, uint16_t level) {
  if (level == 0) return cam.bWriteReg(reg::kHeater, 0);
  return poweredcooling::SetHeatAt(cam, level, reg::kHeaterLevel, reg::kHeater);
}

HRESULT Temperature(CUsb& cam, int16_t* tenths) {
  return ReadWokenTemperature(cam, reg::kTemperature, cam.powerSwitch != 0, tenths, false, -27300);
}

}  // namespace vantrel::first9568board
