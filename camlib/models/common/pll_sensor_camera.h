// The camera of the colour PLL-clock sensors (cmos/pll_sensor_camera.h):
// the generic camera on the CMOS transport, holding the CMOS board (opened
// with a port reset, its frames on endpoint 1, a still's second frame
// kept) and a sensor of its own: its speed changes the PLL multiplier with
// the stream off and its exposure doubles the line it holds while the count
// passes 16 bits, which no rule of the CMOS board's sensor does.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/cmos/pll_sensor_camera.h"
#include "models/core/model_entry.h"

namespace vantrel {

ICam* NewPllSensorCamera(const pllsensor::Description& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model);

// The catalogue factory of a model that is its description.
template <const pllsensor::Description& kDescription>
inline constexpr auto PllSensorFactory = DescribedModel<NewPllSensorCamera, kDescription>;

}  // namespace vantrel
