// The catalogue rows of model group 13, in registration order: the CCD,
// Sony-sensor, short-wave-infrared and on-board-ISP models and the first
// bridge-chip models a USB 3.0 row and its USB 2.0 twin, then the models of
// one row.
#pragma once

#include <cstddef>

#include "device/catalogue.h"

namespace vantrel {

extern const ModelGroupRows kGroup13Rows;
extern const size_t kGroup13RowCount;

// True for the models (by internal name) whose start-up programs are known
// only in part: they run against the simulator only.
bool Group13SimulatorOnly(const char* internalName);

}  // namespace vantrel
