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

// True for the models (by internal name) whose start-up programs are known
// only in part: they run against the simulator only.
bool SimulatorOnlyModel(const char* internalName);

}  // namespace vantrel
