// The Sony sensors reached only through the cooled bulk-list boards'
// bridge (sensor/bridged_bulk_desc.h describes them), and the camera of such
// a description: the generic USB camera on the board and the sensor that
// read it (bridged_bulk_camera.cpp).
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/catalogue.h"
#include "models/core/model_entry.h"
#include "models/sensor/bridged_bulk_desc.h"

namespace vantrel {

// The camera of such a sensor, opened through `path`.
ICam* NewBridgedBulkCamera(const BridgedBulkSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                           const CamModel* model);

// The catalogue factory of a model that is its description.
template <const BridgedBulkSensor& kDescription>
inline constexpr auto BridgedBulkFactory = DescribedModel<NewBridgedBulkCamera, kDescription>;

}  // namespace vantrel
