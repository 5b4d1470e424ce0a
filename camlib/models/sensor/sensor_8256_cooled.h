// The cooled 8256 x 5616 Sony sensor of ATR3CMOS46370KMA on its cooled
// bulk-list board (board/stepped_bulk_list_board.h): the sensor with the
// model's programs, windows and line times.
#pragma once

#include <memory>

#include "models/sensor/sensor.h"
#include "usb/cusb.h"

namespace vantrel {

// The rules it shares with the other cameras of its sensor, which live with
// the shared cameras above this floor: handed in by the camera that makes
// it. The black-level byte of a level at a depth; the board's reset into a
// readout mode.
struct Sensor8256Rules {
  uint8_t (*blackLevelByte)(uint16_t level, bool highBitDepth);
  HRESULT (*resetToMode)(CUsb& usb, uint16_t readout, uint8_t mode, bool highBitDepth);
};

std::unique_ptr<Sensor> NewSensor8256Cooled(const Sensor8256Rules& rules);

}  // namespace vantrel
