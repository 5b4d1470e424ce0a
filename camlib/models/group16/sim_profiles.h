// The simulator's profiles of group 16's models, each beside its model's entry
// (device/sim_profile.h). Only the simulator builds sim_profiles.cpp: the
// library holds no profile.
#pragma once

#include "device/sim_profile.h"

namespace vantrel {

extern const SimProfileGroup kGroup16SimProfiles;

}  // namespace vantrel
