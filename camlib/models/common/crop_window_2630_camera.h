// The camera of the C2630 family's bridge-chip sensor read in a window
// placed on its field (c2630/crop_sensor.h): the generic camera on the CMOS
// transport, holding the C2630 board and a sensor of its own on the
// family's window base (common/c2630_window_sensor.h). Its own because its
// exposure, frame length and long-exposure halvings follow the window's
// height and a line length that follows the speed, link, resolution and
// window width, all written in the hold: no description of another board's
// sensor holds that.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/c2630/crop_sensor.h"
#include "models/core/model_entry.h"

namespace vantrel {

struct CamModel;
struct ICam;
ICam* NewCropWindow2630Camera(const CropSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                              const CamModel* model);

template <const CropSensor& kSensor>
inline constexpr auto CropWindowFactory = DescribedModel<NewCropWindow2630Camera, kSensor>;

}  // namespace vantrel
