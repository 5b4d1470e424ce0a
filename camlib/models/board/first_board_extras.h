// The first-generation Sony board with one service of a model's own that
// the board does not keep: the cooling of the boards that power their TEC
// through 0x4700, or of the cooled 9568 x 6380 cameras' boards. Everything
// else is the first-generation board's.
#pragma once

#include <cstdint>
#include <memory>

#include "models/board/sony_first_board.h"

namespace vantrel {

// What the 0x4700 boards' cameras differ in: the sensor's temperature read
// where a failed wake-up is no reading (else the reading goes on), and the
// fan's power-down ended by a refused fan-off write (the TEC's off register
// then left as it is).
struct Cooled4700Cooling {
  bool latchedTemperature = false;
  bool fanOffEnds = false;
};
// The cooling of the 0x4700 boards (cooled4700_services.h): the target in
// 0x4800, the sensor's temperature latched at 0x6100 and the TEC's voltage
// at 0x7300; the cooler and the fan on the form's TEC block, the fan by the
// level's low 16 bits where the form's `fanByLowWord`.
std::unique_ptr<SonyFirstBoard> NewCooled4700Board(CUsb& usb, const SonyBoardSensor& desc,
                                                   const SonyFirstBoardForm& form, Cooled4700Cooling cooling = {});
// The first board of the cooled 9568 x 6380 cameras (first9568_services.h):
// its heater, the TEC's target in 0x4800 and the sensor's temperature at
// 0x8800. The cooler and the fan are the form's.
std::unique_ptr<SonyFirstBoard> NewFirst9568Board(CUsb& usb, const SonyBoardSensor& desc,
                                                  const SonyFirstBoardForm& form);
// The later revision of that board (boards/later9568_map.h): the family's
// paced cooling with its failures reported (the heater's power at level 4
// `heaterLevel4`, the fan 10 ms on), the TEC's voltage, the status light
// (and as the tail light from logic version 1056 on) and the frame memory's
// real-time switch, which leaves the frame count the window's frame memory
// keeps in `slots` (0 in real time).
std::unique_ptr<SonyFirstBoard> NewLater9568Board(CUsb& usb, const SonyBoardSensor& desc,
                                                  const SonyFirstBoardForm& form, uint16_t heaterLevel4,
                                                  std::shared_ptr<const uint16_t> slots);

}  // namespace vantrel
