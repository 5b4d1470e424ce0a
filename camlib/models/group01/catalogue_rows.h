// The catalogue rows of model group 1, in registration order: one row per
// model, or a USB 3.0 row followed by its USB 2.0 twin for the models that
// come in both links.
#pragma once

#include <cstddef>

#include "device/catalogue.h"

namespace vantrel {

extern const ModelGroupRows kGroup01Rows;
extern const size_t kGroup01RowCount;

// True for the models (by internal name) whose start-up programs are known
// only in part: they run against the simulator only.
bool SimulatorOnlyModel(const char* internalName);

}  // namespace vantrel
