/*
 * Writes the TEC target as a 16-bit word, a negative one in two's complement (-100 tenths goes out
 * as 0xFF9C), and reads the temperature.
 */
#include "models/board/cooled4700_services.h"

#include "host/clock.h"
#include "models/board/board_cooling.h"

namespace vantrel::cooled4700 {

HRESULT SetTecTarget(CUsb& cam, int32_t tenths) {
  host::SleepMs(20);
  return cam.bWriteReg(reg::kTarget, static_cast<uint16_t>(tenths));
}

HRESULT Temperature(CSony& cam, int16_t* tenths) {
  return ReadWokenTemperature(cam, reg::kTemperature, cam.powerSwitch != 0, tenths);
}

}  // namespace vantrel::cooled4700
