// PlBase: the setters that start-up replays.
#include <algorithm>

#include "api/trace.h"
#include "usb/cam.h"
#include "usb/pl_pipeline.h"

namespace vantrel {

// Stored, set and restored black levels share one ceiling, so a value that
// was accepted once is never cut at the next open.
HRESULT PlBase::SetBlackLevel(uint16_t level) {
  const uint64_t flags = Flags();
  if (!(flags & modelflag::kBlackLevel)) return E_NOTIMPL;
  if (level > BlackLevelMaxOf(flags)) return E_INVALIDARG;
  blackLevel = level;
  return ApplyBlackLevel();
}

HRESULT PlBase::SetUSM(uint32_t packed, bool force) {
  const uint16_t strength = static_cast<uint16_t>(std::min<uint32_t>(packed & 0xFFFF, 500));
  const uint8_t radius = static_cast<uint8_t>(std::clamp<uint32_t>((packed >> 16) & 0xFF, 1, 10));
  const uint8_t threshold = static_cast<uint8_t>(packed >> 24);
  const bool same = strength == usmStrength && radius == usmRadius && threshold == usmThreshold;
  if (same && !force) return S_FALSE;
  usmStrength = strength, usmRadius = radius, usmThreshold = threshold;
  const uint32_t word = ((uint32_t{threshold} << 8 | radius) << 16) | strength;
  if (Caps() & plcap::kHwUsm) return opened && device ? device->SetSharpen(static_cast<int32_t>(word)) : S_OK;
  HRESULT hr = E_UNEXPECTED;
  WithPipeline(*this, [&](auto* p) { hr = pl::PL_SetUSM(p, word); });
  return hr;
}

}  // namespace vantrel
