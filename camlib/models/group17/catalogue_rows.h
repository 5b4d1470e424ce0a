// The catalogue rows of model group 17, in registration order: model by
// model, a USB 3.0 row and its USB 2.0 twin, or for the models of two
// hardware variants both variants on USB 3.0, then both on USB 2.0.
#pragma once

#include <cstddef>

#include "device/catalogue.h"

namespace vantrel {

extern const ModelGroupRows kGroup17Rows;
extern const size_t kGroup17RowCount;

// True for the models (by internal name) whose start-up programs are known
// only in part: they run against the simulator only.
bool Group17SimulatorOnly(const char* internalName);

}  // namespace vantrel
