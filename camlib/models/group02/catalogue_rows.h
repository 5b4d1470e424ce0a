// The catalogue rows of model group 2, in registration order: a USB 3.0 row
// followed by its USB 2.0 twin (a faster-link row and its twin for two
// models), two models with one row.
#pragma once

#include <array>
#include <cstddef>

#include "device/catalogue.h"

namespace vantrel {

constexpr size_t kGroup02RowCount = 48;
extern const std::array<ModelSlot, kGroup02RowCount> kGroup02Rows;

// True for the models (by internal name) whose start-up programs are known
// only in part: they run against the simulator only.
bool Group02SimulatorOnly(const char* internalName);

}  // namespace vantrel
