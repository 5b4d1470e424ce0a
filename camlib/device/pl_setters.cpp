// PlBase: the setters that start-up replays.
#include <algorithm>

#include "base/implcfg.h"
#include "base/trace.h"
#include "device/cam.h"
#include "device/pl_pipeline.h"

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

// Strength 0..500, radius 1..10 (0 asks for the usual 2), threshold 0..255;
// a value out of range is refused before anything changes.
HRESULT PlBase::SetUSM(uint32_t packed, bool force) {
  const uint32_t strength = packed & 0xFFFF;
  uint32_t radius = (packed >> 16) & 0xFF;
  const uint32_t threshold = packed >> 24;
  if (radius == 0) radius = 2;
  if (strength > 500 || radius > 10) return E_INVALIDARG;
  LOG_DEBUG("%s: strength = %d, radius = %d, threshold = %d", "SetUSM", int(strength), int(radius), int(threshold));
  const bool same = strength == usmStrength && radius == usmRadius && threshold == usmThreshold;
  if (same && !force) {
    LOG_DEBUG("%s: sfalse", "SetUSM");
    return S_FALSE;
  }
  usmStrength = static_cast<uint16_t>(strength);
  usmRadius = static_cast<uint8_t>(radius);
  usmThreshold = static_cast<uint8_t>(threshold);
  if (Store()) {
    cfg->PutUShort("UsmStrength", usmStrength);
    cfg->PutByte("UsmRadius", usmRadius);
    cfg->PutByte("UsmThreshold", usmThreshold);
  }
  const uint32_t word = (threshold << 24) | (radius << 16) | strength;
  if (Caps() & devcap::kHwUsm) return opened && device ? device->SetSharpen(static_cast<int32_t>(word)) : S_FALSE;
  HRESULT hr = E_UNEXPECTED;
  WithPipeline(*this, [&](auto* p) { hr = pl::PL_SetUSM(p, word); });
  return hr;
}

}  // namespace vantrel
