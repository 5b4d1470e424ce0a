// The camera of the paged 1280 x 1024 sensor (cmos/paged_1280_camera.h):
// the generic camera on the CMOS transport, holding the CMOS board (opened
// with the legacy steps and the interface selected, without a real-time
// switch, its firmware taking the sensor's registers under a request of
// its own) and the sensor that reads the description. The sensor is one of
// its own: its registers are paged, its speed is a request of the
// firmware's and the board's legacy step 3 ends its start, none a rule of
// the CMOS board's sensor.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/cmos/paged_1280_camera.h"
#include "models/core/model_entry.h"

namespace vantrel {

ICam* NewPaged1280Camera(const Paged1280& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model);

template <const Paged1280& kDescription>
inline constexpr auto Paged1280Factory = DescribedModel<NewPaged1280Camera, kDescription>;

}  // namespace vantrel
