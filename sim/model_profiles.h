// The per-model profile table of the simulated cameras (model_profiles.cpp).
#pragma once

#include "vantrel_sim.h"

namespace vsim {

// Applies the row of out->product, when the table has one, over the
// defaults already in *out.
void ApplyModelProfile(VsimConfig* out);

// The exposure that shows the live chart of `product` as drawn where its
// profile names one (0: none).
uint32_t ModelChartExposureUs(uint16_t product);

}  // namespace vsim
