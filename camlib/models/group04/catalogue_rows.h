// The catalogue rows of model group 4, in registration order: each model a
// USB 3.0 row and its USB 2.0 twin, except two models with a second hardware
// variant (four rows each, in their own order) and one USB 2.0 camera with a
// single row.
#pragma once

#include <cstddef>

#include "device/catalogue.h"

namespace vantrel {

extern const ModelGroupRows kGroup04Rows;
extern const size_t kGroup04RowCount;

// True for the models (by internal name) whose start-up programs are known
// only in part: they run against the simulator only.
bool Group04SimulatorOnly(const char* internalName);

}  // namespace vantrel
