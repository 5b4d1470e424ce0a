// The exposure limit of the models that carry an exposure range for each
// resolution instead of one for the whole camera (their rows leave the
// global limits at 0): what a frame read waits for follows the resolution
// that streams, so a long exposure at the full frame is not cut short by
// the shorter limit of a binned one.
#pragma once

#include <cstddef>
#include <cstdint>

#include "device/pl_base.h"
#include "models/core/catalogue_model.h"

namespace vantrel {

// The current resolution's maximum exposure from `ranges` (one for each of
// the model's resolutions); the pipeline side's own maximum when the model
// has no ranges or the resolution has none.
uint32_t ExposureMaxOf(const PlBase& pl, const modelrows::ExposureRange* ranges, size_t count);

template <size_t N>
uint32_t ExposureMaxOf(const PlBase& pl, const modelrows::ExposureRange (&ranges)[N]) {
  return ExposureMaxOf(pl, ranges, N);
}

}  // namespace vantrel
