// The factory of the cameras of the chip-0x577B sensor (sensor/sensor_577b.h):
// the generic USB camera holding the first-generation Sony board and the
// sensor of a model's description.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/core/model_entry.h"
#include "models/sensor/sensor_577b_desc.h"

namespace vantrel {

ICam* NewSensor577bCamera(const Sensor577bDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

template <const Sensor577bDesc& kDescription>
inline constexpr auto Sensor577bFactory = DescribedModel<NewSensor577bCamera, kDescription>;

}  // namespace vantrel
