// The shared bodies of the first board of the cooled 9568 x 6380 cameras
// (cooled_9568_first_board.h).
#include "models/common/cooled_9568_first_board.h"

#include "host/clock.h"
#include "models/sonycmos/board_cooling.h"

namespace vantrel::first9568board {

HRESULT SetHeat(CUsb& cam, uint16_t level) {
  if (level == 0) return cam.bWriteReg(reg::kHeater, 0);
  return poweredcooling::SetHeatAt(cam, level, reg::kHeaterLevel, reg::kHeater);
}

HRESULT SetTecTarget(CUsb& cam, int32_t tenths) {
  host::SleepMs(20);
  return cam.bWriteReg(reg::kTarget, static_cast<uint16_t>(tenths));
}

HRESULT Temperature(CUsb& cam, int16_t* tenths) {
  return ReadWokenTemperature(cam, reg::kTemperature, cam.powerSwitch != 0, tenths, false, -27300);
}

void PowerDown(CSony& cam) {
  host::SleepMs(20);
  poweredcooling::PowerDown(cam, kTec);
}

}  // namespace vantrel::first9568board
