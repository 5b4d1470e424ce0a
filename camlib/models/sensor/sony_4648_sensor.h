// The 4648 x 3506 Sony sensor behind the bridge of the uncooled USB 3 board
// that answers chip 0x1200, on the first-generation Sony board.
#pragma once

#include <memory>

#include "models/sensor/sensor.h"

namespace vantrel::sony4648 {

std::unique_ptr<Sensor> NewSony4648Sensor();

}  // namespace vantrel::sony4648
