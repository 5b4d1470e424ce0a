// U3CMOS16270KPB's 4640 x 3506 Sony sensor behind the bridge, on the
// first-generation Sony board whose window units and still switch follow
// the version word read at open.
#pragma once

#include <memory>

#include "models/sensor/sensor.h"

namespace vantrel::uncooled4640 {

std::unique_ptr<Sensor> NewU3cmos16270kpbSensor();

}  // namespace vantrel::uncooled4640
