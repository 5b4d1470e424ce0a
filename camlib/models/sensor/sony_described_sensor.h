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

// Whether the generic camera runs `sensor` (and the descriptions boards of
// other versions take instead): a description whose board answers a focus
// drive, a light source, the whole tone curve, a low-noise switch or a
// sensor reset, or whose frames carry markers, stays on the family camera.
bool DescribedOnGenericCamera(const SonySensor& sensor);

// The board's services of the description.
SonyFirstBoardForm DescribedBoardForm(const SonySensor& sensor);

std::unique_ptr<Sensor> NewSonyDescribedSensor(const SonySensor& sensor);

}  // namespace vantrel
