// The catalogue rows of model group 2, in registration order: a USB 3.0 row
// followed by its USB 2.0 twin (a faster-link row and its twin for two
// models), two models with one row.
#pragma once

#include <cstddef>

#include "device/catalogue.h"

namespace vantrel {

extern const ModelGroupRows kGroup02Rows;
extern const size_t kGroup02RowCount;

// True for the models (by internal name) whose start-up programs are known
// only in part: they run against the simulator only.
bool Group02SimulatorOnly(const char* internalName);

}  // namespace vantrel
