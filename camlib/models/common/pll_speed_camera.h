// The camera of the 3584 family's sensors whose speed is their PLL
// multiplier (cmos/pll_speed_camera.h): the generic camera on the CMOS
// transport, holding the CMOS board (opened with the legacy steps and the
// interface selected, without a real-time switch) and the sensor that reads
// the description. The sensor is one of its own: its start checks the
// sensor's identifier, its mode table is rewritten by the resolution and
// the bin/skip mode, and a still runs its whole start again, none a rule of
// the CMOS board's sensor.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/cmos/pll_speed_camera.h"
#include "models/core/model_entry.h"

namespace vantrel {

ICam* NewPllSpeedCamera(const pllspeed::Description& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                        const CamModel* model);

template <const pllspeed::Description& kDescription>
inline constexpr auto PllSpeedFactory = DescribedModel<NewPllSpeedCamera, kDescription>;

}  // namespace vantrel
