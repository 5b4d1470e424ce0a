// The camera of the C2630 family's 0xCB17 sensor (c2630/c2630_sensor.h):
// the generic camera on the CMOS transport, holding the C2630 board and a
// sensor of its own. The sensor identifies itself from two registers whose
// bytes a failed read leaves as they were, programs itself and its window at
// each start-up and each switch to a still resolution (bracketed by the
// legacy steps 4 and 3), and keeps its line until the next exposure writes
// it, which no description of another board's sensor holds.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/c2630/c2630_sensor.h"
#include "models/core/model_entry.h"

namespace vantrel {

struct CamModel;
struct ICam;
ICam* NewC2630Camera(const C2630Sensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                     const CamModel* model);

template <const C2630Sensor& kSensor>
inline constexpr auto C2630Factory = DescribedModel<NewC2630Camera, kSensor>;

}  // namespace vantrel
