// The catalogue rows of model group 14, in registration order: the Sony
// CMOS cameras each a USB 3.0 row and its USB 2.0 twin, then the CMOS
// cameras of one row, of two product identifiers or of hardware variants.
#pragma once

#include <cstddef>

#include "device/catalogue.h"

namespace vantrel {

extern const ModelGroupRows kGroup14Rows;
extern const size_t kGroup14RowCount;

// True for the models (by internal name) whose start-up programs are known
// only in part: they run against the simulator only.
bool Group14SimulatorOnly(const char* internalName);

}  // namespace vantrel
