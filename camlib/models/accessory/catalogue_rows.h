// The catalogue rows of the accessory devices, registered after the camera
// groups: light source, firmware updater, auto-focus adapter, filter wheel.
#pragma once

#include <array>

#include "device/catalogue.h"

namespace vantrel {

extern const std::array<ModelSlot, 4> kAccessoryRows;

}  // namespace vantrel
