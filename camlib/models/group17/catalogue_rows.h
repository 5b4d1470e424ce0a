// The catalogue rows of model group 17, in registration order: model by
// model, a USB 3.0 row and its USB 2.0 twin, or for the models of two
// hardware variants both variants on USB 3.0, then both on USB 2.0.
#pragma once

#include <array>
#include <cstddef>

#include "device/catalogue.h"

namespace vantrel {

constexpr size_t kGroup17RowCount = 98;
extern const std::array<ModelSlot, kGroup17RowCount> kGroup17Rows;

// True for the models (by internal name) whose start-up programs are known
// only in part: they run against the simulator only.
bool Group17SimulatorOnly(const char* internalName);

}  // namespace vantrel
