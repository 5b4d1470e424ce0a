// The camera of the monochrome 1280 x 1024 sensor (cmos/mono_1280_camera.h):
// the generic camera on the CMOS transport, holding the CMOS board (opened
// with the legacy steps, without a real-time switch, its firmware taking
// the sensor's registers under a request of its own) and the sensor that
// reads the description. The sensor is one of its own: its speed is a
// request of the firmware's, and the board's legacy step 3 ends its start,
// none a rule of the CMOS board's sensor.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/cmos/mono_1280_camera.h"
#include "models/core/model_entry.h"

namespace vantrel {

ICam* NewMono1280Camera(const Mono1280& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                        const CamModel* model);

template <const Mono1280& kDescription>
inline constexpr auto Mono1280Factory = DescribedModel<NewMono1280Camera, kDescription>;

}  // namespace vantrel
