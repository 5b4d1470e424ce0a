// The catalogue rows of model group 9, in registration order: each model a
// USB 3.0 row and its USB 2.0 twin.
#pragma once

#include <cstddef>

#include "device/catalogue.h"

namespace vantrel {

extern const ModelGroupRows kGroup09Rows;
extern const size_t kGroup09RowCount;

// True for the models (by internal name) whose start-up programs are known
// only in part: they run against the simulator only.
bool Group09SimulatorOnly(const char* internalName);

}  // namespace vantrel
