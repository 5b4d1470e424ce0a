// The per-model profile table of the simulated cameras (model_profiles.cpp).
#pragma once

#include "vantrel_sim.h"

namespace vsim {

// Applies the row of out->product, when the table has one, over the
// defaults already in *out.
void ApplyModelProfile(VsimConfig* out);

}  // namespace vsim
