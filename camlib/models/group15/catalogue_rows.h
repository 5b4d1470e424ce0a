// The catalogue rows of model group 15, in registration order. Each model
// brings its rows as it is built.
#pragma once

#include <array>
#include <cstddef>

#include "device/catalogue.h"

namespace vantrel {

constexpr size_t kGroup15RowCount = 47;
extern const std::array<ModelSlot, kGroup15RowCount> kGroup15Rows;

// True for the models (by internal name) whose start-up programs are known
// only in part: they run against the simulator only.
bool Group15SimulatorOnly(const char* internalName);

}  // namespace vantrel
