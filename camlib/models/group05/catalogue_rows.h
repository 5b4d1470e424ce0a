// The catalogue rows of model group 5, in registration order: each cooled
// model a USB 3.0 row and its USB 2.0 twin. The later hardware revisions
// register under their base model's display name with an internal name of
// their own.
#pragma once

#include <cstddef>

#include "device/catalogue.h"

namespace vantrel {

extern const ModelGroupRows kGroup05Rows;
extern const size_t kGroup05RowCount;

// True for the models (by internal name) whose start-up programs are known
// only in part: they run against the simulator only.
bool Group05SimulatorOnly(const char* internalName);

}  // namespace vantrel
