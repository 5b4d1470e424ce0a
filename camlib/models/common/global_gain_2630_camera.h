// The camera of the C2630 family's bridge-chip sensor with one global gain
// register (c2630/global_gain_sensor.h): the generic camera on the CMOS
// transport, holding the C2630 board and a sensor of its own on the
// family's window base (common/c2630_window_sensor.h). Its own because its
// line length follows the speed and the window's base and doubles for an
// exposure past 16 bits of lines, kept until the speed sets it again: no
// description of another board's sensor holds that.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/c2630/global_gain_sensor.h"
#include "models/core/model_entry.h"

namespace vantrel {

struct CamModel;
struct ICam;
ICam* NewGlobalGain2630Camera(const GlobalGainSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                              const CamModel* model);

template <const GlobalGainSensor& kSensor>
inline constexpr auto GlobalGainFactory = DescribedModel<NewGlobalGain2630Camera, kSensor>;

}  // namespace vantrel
