// What the cameras of the short-wave-infrared Sony sensors on the cooled
// board do alike whatever their class: the board's denoise tables in one
// pair list, the sensor's temperature read from two board registers and
// told back to the board, and a rectangle widened to the board's least
// window instead of being refused.
#pragma once

#include <cstdint>

#include "base/hresult.h"
#include "device/cam_types.h"
#include "models/board/powered_cooling.h"
#include "models/common/swir_sony_sensor.h"
#include "usb/cusb.h"

namespace vantrel::swircooled {

// The cooled board's TEC and fan block (power 0x4000, fan 0xD200, drive
// 0xD000, limit 0xA000 = 50, TEC off 0xF000, fan off 0xE000); a board whose
// TEC switch reports a failing set-up leaves the cooler unpowered then.
constexpr poweredcooling::TecBlock TecBlock(bool reportsFailures) {
  namespace c = swirsony::cooled;
  return {c::kPower, c::kFanOn, c::kTecSetUp, c::kTecLimit, c::kTecLimitValue, c::kTecOff, reportsFailures, c::kFanOff};
}

// The denoise tables of `strength` (22 entries of the one-dimensional
// table, six of the 5 x 5 one) and the enable word, one pair list.
HRESULT SendDenoise(CUsb& cam, int32_t strength);
// The sensor's 12-bit count of eighths of a degree from `low` and `high`,
// its tenths written back to the board twice (the board's cooler loop takes
// the second); the first failure is returned and leaves `tenths` as it is.
HRESULT ReadTemperature(CUsb& cam, uint16_t low, uint16_t high, int16_t* tenths);
// Edges moved out to the `unit` column grid; all zero: the whole `w` x `h`
// resolution; narrower than `minW` or lower than `minH`: grown away from
// the nearer edge.
void NormalizeRect(RECT& r, int32_t unit, int32_t w, int32_t h, int32_t minW, int32_t minH);

}  // namespace vantrel::swircooled
