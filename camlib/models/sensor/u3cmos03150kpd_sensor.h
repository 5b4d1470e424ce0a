// U3CMOS03150KPD's 2048 x 1536 Sony sensor, reset and programmed anew for
// every change of resolution or sample width, on the first-generation Sony
// board.
#pragma once

#include <memory>

#include "models/sensor/sensor.h"

namespace vantrel::sony2048 {

std::unique_ptr<Sensor> NewU3cmos03150kpdSensor();

}  // namespace vantrel::sony2048
