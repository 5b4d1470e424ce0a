// The camera of the 1280 x 960 sensor of 12-bit exposures
// (cmos/sensor_1280_12bit_camera.h): the generic camera on the CMOS transport,
// holding the CMOS board, which neither crops nor gates here, and the
// sensor that reads the description. The sensor is one of its own: its
// exposure may rewrite the line it counts in, and it sets its own output
// size, none a rule of the CMOS board's sensor.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/cmos/sensor_1280_12bit_camera.h"
#include "models/core/model_entry.h"

namespace vantrel {

ICam* NewSensor1280x12Camera(const sensor1280x12::Description& sensor, const char16_t* path,
                             std::unique_ptr<Implcfg> cfg, const CamModel* model);

template <const sensor1280x12::Description& kDescription>
inline constexpr auto Sensor1280x12Factory = DescribedModel<NewSensor1280x12Camera, kDescription>;

}  // namespace vantrel
