// The cooling and frame memory of the first revision of the cooled
// Sony-sensor boards (their registers: boards/first_cooled_map.h): the TEC
// block behind its power switch, its target, the fan's power-down, the
// sensor temperature whose converter sleeps while the TEC is unpowered, the
// heater with an off register of its own and the frame memory's real-time
// switch and flush strobe. Later revisions of a board move the TEC block
// (TecBlock); the rest stays. The first-generation board runs them for the
// forms that name them (SonyFirstBoardForm), and so do the family cameras
// still on their own class; each takes the transport beneath either.
#pragma once

#include <cstdint>

#include "models/board/powered_cooling.h"
#include "models/boards/first_cooled_map.h"
#include "usb/cusb.h"

namespace vantrel::firstcooled {

// The TEC block of the first revision; a failing write is reported and
// leaves the TEC unpowered.
inline constexpr poweredcooling::TecBlock kTec = {reg::kPower, reg::kFan,    reg::kDrive, reg::kLimit,
                                                  0x30,        reg::kTecOff, true,        reg::kFanOff};

// The TEC block of the first boards of the 3008 x 3008 and 6224 x 4168
// sensors: behind the power switch 0x4700 with the fan at 0xB100, the
// rest where the first revision keeps it.
inline constexpr poweredcooling::TecBlock kTec4700 = [] {
  poweredcooling::TecBlock b = {0x4700, 0xB100, reg::kDrive, reg::kLimit, 0x30, reg::kTecOff, true, reg::kFanOff};
  b.fanPowerUnchecked = true;  // their fan's power-down goes on past a refused power write
  return b;
}();

// 20 ms, then the target in tenths of a degree (16-bit two's complement).
HRESULT SetTecTarget(CUsb& cam, int32_t tenths);
// 20 ms first; any level runs the fan; 0 powers the TEC block down, then
// the fan and the TEC off with 20 ms before each; the first failure (a
// refused power write ends it unless the block leaves it unchecked).
// The power switch, the fan and its off register and the TEC's off
// register are `block`'s (the later boards keep the same sequence on
// their own registers).
HRESULT SetFan(CSony& cam, int32_t level, const poweredcooling::TecBlock& block = kTec);
// The same without the 20 ms first: the Sony family's own fan switch of
// these boards.
HRESULT SwitchFan(CSony& cam, int32_t level, const poweredcooling::TecBlock& block = kTec);
// Tenths of a degree (ReadWokenTemperature), the converter woken while the
// power switch is off.
HRESULT Temperature(CUsb& cam, int16_t* tenths);
// The heater of the 8176 x 5616 sensor's first boards, switched off by a
// register of its own (0x2500): level 0 writes it and reports that write;
// levels 1 to 4 power it at kHeaterLevels (higher as 1) through 0x4700,
// then enable it at 0x4500, whose result is returned.
HRESULT SetSplitHeat(CUsb& cam, uint16_t level);
// The later boards' frame-memory flush: the strobe (0xB200) up around a
// FIFO reset, results not looked at.
void FlushFrameMemory(CUsb& cam);
// The flag's low byte to the real-time switch; the write's result.
HRESULT SetRealtime(CUsb& cam, uint8_t on);

}  // namespace vantrel::firstcooled
