// The CMOS boards' window models as descriptions: a SonySensor (the same
// register rows, rules and steps) run by the CMOS board's window camera,
// compiled once in cmos_window_camera.cpp. A model includes this header, not
// the camera's.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/boards/cmos_boards.h"
#include "models/core/model_entry.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel {

// The CMOS board's window camera running `sensor`.
ICam* NewCmosWindowCamera(const SonySensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

template <const SonySensor& kDescription>
constexpr auto CmosWindowFactory = DescribedModel<NewCmosWindowCamera, kDescription>;

}  // namespace vantrel
