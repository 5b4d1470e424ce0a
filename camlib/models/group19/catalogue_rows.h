// The catalogue rows of model group 19, in registration order: model by
// model, a USB 3.0 row and its USB 2.0 twin for the cameras on USB 3.0, then
// the USB 2.0 cameras' single rows.
#pragma once

#include <cstddef>

#include "device/catalogue.h"

namespace vantrel {

extern const ModelGroupRows kGroup19Rows;
extern const size_t kGroup19RowCount;

// True for the models (by internal name) whose start-up programs are known
// only in part: they run against the simulator only.
bool Group19SimulatorOnly(const char* internalName);

}  // namespace vantrel
