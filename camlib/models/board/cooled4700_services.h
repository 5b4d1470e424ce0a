// The cooling of the boards that switch their TEC through the power
// register 0x4700 (boards/cooled4700_map.h): the TEC's block, its target in
// 0x4800 and the sensor's temperature latched at 0x6100 while the TEC is
// unpowered. The first-generation board's wrappers run them for the
// cameras on it (first_board_extras.h), the family cameras still on their
// own class take them through common/cooled_4700.h.
#pragma once

#include <cstdint>

#include "models/board/powered_cooling.h"
#include "models/boards/cooled4700_map.h"
#include "models/boards/first_cooled_map.h"
#include "usb/cusb.h"

namespace vantrel::cooled4700 {

// The TEC's block: a failing set-up write is returned and leaves the TEC
// unpowered (a TEC reported on while its drive is not set up would pull
// without its limit).
inline constexpr poweredcooling::TecBlock kTec = {reg::kPower,  reg::kFan, reg::kTecDrive, reg::kTecLimit, 48,
                                                  reg::kTecOff, true};
// The same block on the boards whose fan's power-down writes the first
// cooled revision's fan-off register (0xE000) after the block is
// unpowered.
inline constexpr poweredcooling::TecBlock kTecFanOffE000 = [] {
  poweredcooling::TecBlock b = kTec;
  b.fanOff = firstcooled::reg::kFanOff;
  return b;
}();

// The target in tenths of a degree, 20 ms after the last cooling write.
HRESULT SetTecTarget(CUsb& cam, int32_t tenths);
// Tenths of a degree; E_FAIL for a failed read or none (-273.0 degC).
HRESULT Temperature(CSony& cam, int16_t* tenths);

}  // namespace vantrel::cooled4700
