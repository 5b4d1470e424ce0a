// PlBase: the level range that frames of some models carry in the bytes
// behind their samples. The pipeline takes it at once, the host hears of it
// through event 12, and the first frames after the save mode was chosen
// are written to the store.
#include "device/pl_base.h"

#include "base/event_codes.h"
#include "base/trace.h"
#include "device/pl_pipeline.h"

namespace vantrel {
namespace {

constexpr size_t kLowAt = 2112;    // after the samples: the low level
constexpr size_t kHighAt = 2120;   // the high level
constexpr size_t kValidAt = 2129;  // bit 0: the frame carries a level range

}  // namespace

void PlBase::LevelRangeFromFrame(const uint8_t* frame, size_t bytes, const RECT* region, uint32_t width,
                                 uint32_t height, bool wide) {
  if (!frame) return;
  uint64_t samples = uint64_t{width} * height;
  if (region) {
    if (region->right <= region->left || region->bottom <= region->top) return;
    samples = uint64_t(int64_t{region->right} - region->left) * uint64_t(int64_t{region->bottom} - region->top);
  }
  const uint64_t n = wide ? samples * 2 : samples;
  // A frame shorter than its samples and the block behind them carries none.
  if (n + kValidAt >= bytes) {
    LOG_VERBOSE("%s: short frame, %llu bytes", "LevelRangeFromFrame", static_cast<unsigned long long>(bytes));
    return;
  }
  if (!(frame[n + kValidAt] & 1)) return;
  const uint8_t low = frame[n + kLowAt], high = frame[n + kHighAt];
  const uint16_t lows[4] = {low, low, low, low}, highs[4] = {high, high, high, high};
  StoreLevels(lows, highs, !(Flags() & modelflag::kMono16Range));
  if (eventSink) eventSink(evt::kLevelRange, 0, nullptr);
  const uint8_t lo[4] = {low, low, low, low}, hi[4] = {high, high, high, high};
  SaveLevelRange(lo, hi);
}

}  // namespace vantrel
