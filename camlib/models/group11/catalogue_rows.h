// The catalogue rows of model group 11, in registration order: the Sony and
// bridge-chip models of a USB 3.0 row and its USB 2.0 twin, then the models
// of one row.
#pragma once

#include <cstddef>

#include "device/catalogue.h"

namespace vantrel {

extern const ModelGroupRows kGroup11Rows;
extern const size_t kGroup11RowCount;

// True for the models (by internal name) whose start-up programs are known
// only in part: they run against the simulator only.
bool Group11SimulatorOnly(const char* internalName);

}  // namespace vantrel
