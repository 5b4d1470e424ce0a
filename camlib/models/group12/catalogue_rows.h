// The catalogue rows of model group 12, in registration order: sixteen
// cooled Sony-sensor models, each a USB 3.0 row and its USB 2.0 twin.
#pragma once

#include <cstddef>

#include "device/catalogue.h"

namespace vantrel {

extern const ModelGroupRows kGroup12Rows;
extern const size_t kGroup12RowCount;

// True for the models (by internal name) whose start-up programs are known
// only in part: they run against the simulator only.
bool Group12SimulatorOnly(const char* internalName);

}  // namespace vantrel
