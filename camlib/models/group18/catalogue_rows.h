// The catalogue rows of model group 18, in registration order: model by
// model, a USB 3.0 row and its USB 2.0 twin; ATR3CMOS01760KMD under both its
// display names on USB 3.0, then both on USB 2.0; UCMOS01200KPB's one USB 2.0
// row.
#pragma once

#include <cstddef>

#include "device/catalogue.h"

namespace vantrel {

extern const ModelGroupRows kGroup18Rows;
extern const size_t kGroup18RowCount;

// True for the models (by internal name) whose start-up programs are known
// only in part: they run against the simulator only.
bool Group18SimulatorOnly(const char* internalName);

}  // namespace vantrel
