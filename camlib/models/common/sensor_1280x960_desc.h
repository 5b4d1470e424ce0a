// The factory of the cameras of the colour 1280 x 960 Sony sensor
// (sensor/sensor_1280x960_desc.h): the generic USB camera holding the
// first-generation Sony board and the sensor of a model's description.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/core/model_entry.h"
#include "models/sensor/sensor_1280x960_desc.h"

namespace vantrel {

ICam* NewSensor1280x960Camera(const Sensor1280x960Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                              const CamModel* model);

template <const Sensor1280x960Desc& kDescription>
inline constexpr auto Sensor1280x960Factory = DescribedModel<NewSensor1280x960Camera, kDescription>;

}  // namespace vantrel
