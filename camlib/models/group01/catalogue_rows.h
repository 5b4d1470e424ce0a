// The catalogue rows of model group 1, in registration order: one row per
// model, or a USB 3.0 row followed by its USB 2.0 twin for the models that
// come in both links.
#pragma once

#include <array>
#include <cstddef>

#include "device/catalogue.h"

namespace vantrel {

constexpr size_t kGroup01RowCount = 70;
extern const std::array<ModelSlot, kGroup01RowCount> kGroup01Rows;

// Whether the model of this internal name runs against the simulated cameras
// only (its start-up programs are known only in part).
bool Group01SimulatorOnly(const char* internalName);

}  // namespace vantrel
