// The camera of the C2630 cameras whose bridge is set up and whose sensor
// is identified at the open (c2630/open_bridge_sensor.h): the generic camera
// on the CMOS transport, holding the C2630 board (the bridge's set-up and
// the identifier wait at its open) and a sensor of its own. The sensor
// writes its exposure as a frame length and shutter start under its hold
// and brings the 2630 chip's timing record in after the speed, which no
// rule of another board's sensor does.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/c2630/open_bridge_sensor.h"
#include "models/core/model_entry.h"

namespace vantrel {

struct CamModel;
struct ICam;
ICam* NewOpenBridgeCamera(const OpenBridgeSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

template <const OpenBridgeSensor& kSensor>
inline constexpr auto OpenBridgeFactory = DescribedModel<NewOpenBridgeCamera, kSensor>;

}  // namespace vantrel
