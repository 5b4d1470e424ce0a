// PlBase: the self-trigger record and the level range that a camera measured
// once on its own (saved from the frames that carry it).
#include <cstring>

#include "base/implcfg.h"
#include "base/trace.h"
#include "device/pl_pipeline.h"
#include "device/self_trigger.h"

namespace vantrel {
namespace {

constexpr uint16_t kMaxTriggerCount = 1000;

bool InRange(uint64_t value, uint64_t low, uint64_t high) { return value >= low && value <= high; }

// The rectangle lies inside the binned frame, the exposure inside the
// current range, the gain inside the model's range and both counts 1..1000.
bool ValidRecord(const PlBase& pl, const SelfTriggerRecord& r) {
  const uint64_t width = pl.device ? pl.device->BinnedWidth() : 0;
  const uint64_t height = pl.device ? pl.device->BinnedHeight() : 0;
  const ModelSlot* row = RowOf(pl.model);
  if (uint64_t{r.left} + r.width > width || uint64_t{r.top} + r.height > height) return false;
  if (!InRange(r.expoTime, pl.expoMin, pl.expoMax)) return false;
  if (!row || !InRange(r.expoGain, row->gainMin, row->gainMax)) return false;
  return InRange(r.count[0], 1, kMaxTriggerCount) && InRange(r.count[1], 1, kMaxTriggerCount);
}

}  // namespace

HRESULT PlBase::SetSelfTrigger(const SelfTriggerRecord* record) {
  if (!record) return E_POINTER;
  const SelfTriggerRecord& r = *record;
  LOG_DEBUG("%s: sensing = [%u, %u, %u, %u]", "SetSelfTrigger", r.left, r.top, r.width, r.height);
  LOG_DEBUG("%s: threshold = [%u, %u], count = [%u, %u]", "SetSelfTrigger", r.threshold[0], r.threshold[1],
            uint32_t{r.count[0]}, uint32_t{r.count[1]});
  LOG_DEBUG("%s: expoTime = %u, expoGain = %hu", "SetSelfTrigger", r.expoTime, r.expoGain);
  if (!ValidRecord(*this, r)) {
    LOG_ERROR("%s: invalidarg", "SetSelfTrigger");
    return E_INVALIDARG;
  }
  static_assert(sizeof(selfTrigger) == sizeof(SelfTriggerRecord), "the kept copy holds a whole record");
  if (std::memcmp(selfTrigger, record, sizeof selfTrigger) == 0) {
    LOG_DEBUG("%s: sfalse", "SetSelfTrigger");
    return S_FALSE;
  }
  std::memcpy(selfTrigger, record, sizeof selfTrigger);
  return device ? device->SetSelfTrigger(record) : S_FALSE;
}

// Only the second frame after the save mode was set is stored: the first may
// still carry the range from before. The counter stops at 2, so a long run of
// frames never wraps it round to a second save.
void PlBase::SaveLevelRange(const uint8_t low[4], const uint8_t high[4]) {
  if (levelRangeMode != 1 || levelRangeSaveCount >= 2) return;
  if (++levelRangeSaveCount != 2) return;
  const uint16_t lo[4] = {low[0], low[1], low[2], low[3]};
  const uint16_t hi[4] = {high[0], high[1], high[2], high[3]};
  LOG_DEBUG("%s: low = (%hu, %hu, %hu, %hu), high = (%hu, %hu, %hu, %hu)", "SaveLevelRange", lo[0], lo[1], lo[2], lo[3],
            hi[0], hi[1], hi[2], hi[3]);
  if (Store()) cfg->PutLevelRange(0, lo, hi);
}

}  // namespace vantrel
