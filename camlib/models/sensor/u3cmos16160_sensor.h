// The 4632 x 3488 Sony sensor of U3CMOS16160KPA and U3CMOS16160KPB on the
// first-generation Sony board (sensor_4632x3488.h): each camera's sensor.
#pragma once

#include <cstdint>
#include <memory>

#include "models/sensor/sensor.h"

namespace vantrel::sensor4632 {

std::unique_ptr<Sensor> NewU3cmos16160kpaSensor();

// U3CMOS16160KPB's board of two generations, the later one's version words:
// it counts lines at 54 MHz, holds the resolution's window and sends 52 bytes
// after each frame; the earlier one counts at 53.539 MHz, is programmed in a
// longer start of its own, opens its gate with 1 and sends 4 bytes.
inline constexpr uint16_t kKpbLaterFrom = 0x0500, kKpbLaterTo = 0x0FFF;
std::unique_ptr<Sensor> NewU3cmos16160kpbSensor();

}  // namespace vantrel::sensor4632
