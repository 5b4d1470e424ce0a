// The catalogue rows of model group 15, in registration order. Each model
// brings its rows as it is built.
#pragma once

#include <cstddef>

#include "device/catalogue.h"

namespace vantrel {

extern const ModelGroupRows kGroup15Rows;
extern const size_t kGroup15RowCount;

// True for the models (by internal name) whose start-up programs are known
// only in part: they run against the simulator only.
bool Group15SimulatorOnly(const char* internalName);

}  // namespace vantrel
