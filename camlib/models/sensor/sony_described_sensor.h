// The sensor of a first-generation Sony board's description (SonySensor,
// models/sonycmos/sony_sensor.h): its exposure, gain, speed, bit depth,
// black level, conversion gain, window, bandwidth, start-up, stop and
// still switch read from the description and run on the first-generation
// board; compiled once, a model is its description.
#pragma once

#include <memory>

#include "models/board/sony_first_board.h"
#include "models/sensor/sensor.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel {

// The sensor of `sensor` on `board`, the board of the camera it is made for.
std::unique_ptr<Sensor> NewSonyDescribedSensor(const SonySensor& sensor, SonyFirstBoard& board);

}  // namespace vantrel
