/*
 * Picks an exposure limit by a resolution loaded once, so bounds check and lookup agree.
 */
#include "models/common/exposure_by_resolution.h"

namespace vantrel {

uint32_t ExposureMaxOf(const PlBase& pl, const modelrows::ExposureRange* ranges, size_t count) {
  const size_t res = pl.resolution.load();
  return ranges && res < count ? ranges[res].max : pl.expoMax;
}

}  // namespace vantrel
