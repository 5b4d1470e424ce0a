// The cooling and heater of the first board of the cooled 9568 x 6380
// cameras without I/O lines (chip 0x1291, boards/first9568_map.h): the
// heater (0x2500 / 0x2700), the TEC block behind the power switch 0x4700
// with its target (0x4800) and the sensor's temperature latched at 0x8800
// while the TEC is unpowered. The first-generation board's wrapper runs
// them for the cameras on it (first_board_extras.h); the cameras still on
// their own class take them through common/cooled_9568_first_board.h.
#pragma once

#include <cstdint>

#include "models/board/cooled4700_services.h"
#include "models/board/first_cooled_services.h"
#include "models/board/powered_cooling.h"
#include "models/boards/first9568_map.h"
#include "usb/cusb.h"

namespace vantrel::first9568board {

// The TEC block behind 0x4700 with its fan at 0xB100 (a failing set-up
// write is returned and leaves it unpowered).
inline constexpr poweredcooling::TecBlock kTec = firstcooled::kTec4700;

// Level 0 switches the heater off and reports that write (the heater may
// still be running); 1 to 4 set its power, any other as 1.
HRESULT SetHeat(CUsb& cam, uint16_t level);
// 20 ms, then the target in tenths of a degree (16-bit two's complement),
// in the register the 0x4700 boards keep it in.
static_assert(reg::kTarget == cooled4700::reg::kTarget, "the target's register");
using cooled4700::SetTecTarget;
// Tenths of a degree, the converter woken while the TEC is unpowered.
HRESULT Temperature(CUsb& cam, int16_t* tenths);

}  // namespace vantrel::first9568board
