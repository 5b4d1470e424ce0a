// The catalogue rows of model group 21, in registration order: model by
// model, the row of each camera and, for the cameras on USB 3.0, its USB 2.0
// twin right after it.
#pragma once

#include <cstddef>

#include "device/catalogue.h"

namespace vantrel {

extern const ModelGroupRows kGroup21Rows;
extern const size_t kGroup21RowCount;

// True for the models (by internal name) whose start-up programs are known
// only in part: they run against the simulator only.
bool Group21SimulatorOnly(const char* internalName);

}  // namespace vantrel
