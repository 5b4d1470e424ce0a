// The simulator's device list, shared by the back-end operations and the test interface.
#pragma once

#include "vantrel_sim.h"

namespace vsim {

int AddDevice(const VsimConfig& config);
int AddDeviceSpec(const char* spec);
void RemoveAll();

}  // namespace vsim
