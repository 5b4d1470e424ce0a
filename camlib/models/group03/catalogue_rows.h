// The catalogue rows of model group 3, in registration order: each model a
// USB 3.0 row and its USB 2.0 twin; one model registers a second hardware
// variant, its four rows in their own order.
#pragma once

#include <cstddef>

#include "device/catalogue.h"

namespace vantrel {

extern const ModelGroupRows kGroup03Rows;
extern const size_t kGroup03RowCount;

// True for the models (by internal name) whose start-up programs are known
// only in part: they run against the simulator only.
bool Group03SimulatorOnly(const char* internalName);

}  // namespace vantrel
