// The camera of the C2630 family's half-line sensor whose 2630 chip cuts
// and times the window itself (c2630/bridge2630_sensor.h): the generic
// camera on the CMOS transport, holding the C2630 board and a sensor of its
// own. Its still switch reprograms the sensor for the still and halves
// (binned) or doubles (full size) the exposure on the way in, restoring it
// through the speed on the way back; its exposure doubles the line for a
// long one in that write alone. No description of another board's sensor
// holds that.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/c2630/bridge2630_sensor.h"
#include "models/core/model_entry.h"

namespace vantrel {

struct CamModel;
struct ICam;
ICam* NewHalfLine2630Camera(const HalfLineSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                            const CamModel* model);

template <const HalfLineSensor& kSensor>
inline constexpr auto HalfLine2630Factory = DescribedModel<NewHalfLine2630Camera, kSensor>;

}  // namespace vantrel
