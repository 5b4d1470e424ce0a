// The data of a held sensor (held_sensor.h): the hold register its computed
// writes travel between, the way its rows travel, its first line length and
// window, and its standby and release lists. Description data only.
#pragma once

#include <cstdint>

#include "models/core/register_program.h"
#include "models/sensor/sony_bulk_target_map.h"

namespace vantrel {

// The sensor's I2C address as a bulk record's target.
constexpr uint16_t kSensorTarget = sonybulktarget::kTarget;

struct HeldSensor {
  uint16_t holdRegister;
  uint32_t initialLine;    // sensor clocks per line until the first speed write
  uint32_t initialHeight;  // lines of the window until the first window write
  bool overI2c;            // computed rows one by one through the board's I2C master, else bulk records
  bool listsOverI2c;       // the standby and release lists so, else as the computed rows
  RowTable standby;        // at stop and before a still's mode change
  RowTable release;        // after a still's mode change
};

}  // namespace vantrel
