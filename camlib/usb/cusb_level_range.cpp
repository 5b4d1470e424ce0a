// CUsb hardware level range: the board applies the level range itself from
// one list of 17 register pairs (mode, eight levels, the metering rectangle
// and a 64-bit scale value) sent with request 0xDA.
#include "base/model_flags.h"
#include "base/trace.h"
#include "device/catalogue.h"
#include "usb/cusb.h"

namespace vantrel {
namespace {

constexpr uint32_t kPairs = 17;
// The position in this table is the index into the value array of bWriteLevelRange: 0 the mode, 1
// to 8 the levels, 9 to 12 the rectangle, 13 to 16 the scale. 0x4A00 and 0x4C00 each stand four
// times, so on a mono model the eight levels reach two registers.
constexpr uint16_t kMonoRegisters[kPairs] = {0x4E00, 0x4A00, 0x4A00, 0x4A00, 0x4A00, 0x4C00, 0x4C00, 0x4C00, 0x4C00,
                                             0x3C00, 0x3E00, 0x3800, 0x3A00, 0x4400, 0x4200, 0x4800, 0x4600};
constexpr uint16_t kEnableRegister = 0x4000;

bool Mono(const CamModel* model) { return model && (model->flag & modelflag::kMono); }

}  // namespace

void CUsb::GetLevelRangeDefaults(uint16_t registers[kPairs]) {
  // On other models the array keeps the zeros the caller put in it.
  if (!Mono(model)) return;
  for (uint32_t i = 0; i < kPairs; ++i) registers[i] = kMonoRegisters[i];
}

HRESULT CUsb::bEnableLevelRange(bool on) {
  LOG_DEBUG("%s: %d", "bEnableLevelRange", on ? 1 : 0);
  const uint16_t pair[2] = {kEnableRegister, static_cast<uint16_t>(on ? 1 : 0)};
  return bWriteRegBulk(sizeof pair, pair);
}

HRESULT CUsb::bWriteLevelRange(uint16_t mode, const RECT* roiRect, const uint16_t low[4], const uint16_t high[4]) {
  uint16_t reg[kPairs] = {};
  GetLevelRangeDefaults(reg);
  uint16_t value[kPairs] = {};
  value[0] = mode;
  // Without both level arrays the eight level values go out as 0.
  if (low && high) {
    for (uint32_t i = 0; i < 8; ++i) {
      // Mono repeats low[3] four times and then high[3] four times, so the repeated registers get
      // the same value each time. Otherwise low and high alternate: low[0], high[0], low[1],
      // high[1] and so on.
      if (Mono(model))
        value[1 + i] = i < 4 ? low[3] : high[3];
      else
        value[1 + i] = (i & 1) ? high[i / 2] : low[i / 2];
    }
  }
  int64_t left = roiRect ? roiRect->left : roi[0], top = roiRect ? roiRect->top : roi[1];
  int64_t right = roiRect ? roiRect->right : roi[2], bottom = roiRect ? roiRect->bottom : roi[3];
  // An all-zero rectangle stands for the full frame, so it is replaced by the size of the current
  // resolution, provided the index lies within the table.
  if (left == 0 && top == 0 && right == 0 && bottom == 0 && model && resIndex && *resIndex < kMaxResolutions) {
    right = model->res[*resIndex].width;
    bottom = model->res[*resIndex].height;
  }
  const uint32_t align = GetLevelRangeAlign();
  // The left edge rounds up and the right edge down, so the result does not reach outside the
  // window. With an alignment of 16, 10 to 1000 becomes 16 to 992. Testing for 2 or more also
  // keeps an alignment of 0 away from the division.
  if (align >= 2) {
    left = (left + align - 1) / align * align;
    right = right / align * align;
  }
  value[9] = static_cast<uint16_t>(left);
  value[10] = static_cast<uint16_t>(top);
  value[11] = static_cast<uint16_t>(right - left);
  value[12] = static_cast<uint16_t>(bottom - top);
  // The counts of the models that meter in hardware, the second in the
  // high half.
  uint32_t first = 0, second = 0;
  const RECT metered = {static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(right),
                        static_cast<int32_t>(bottom)};
  GetLevelRangeCounts(metered, &first, &second);
  const uint64_t scale = uint64_t{second} << 32 | first;
  LevelRangeHook();
  // Within each 32-bit half the high word goes first: a first count of 0x00012345 puts 1 in
  // value[13] and 0x2345 in value[14].
  value[13] = static_cast<uint16_t>(scale >> 16);
  value[14] = static_cast<uint16_t>(scale);
  value[15] = static_cast<uint16_t>(scale >> 48);
  value[16] = static_cast<uint16_t>(scale >> 32);
  uint16_t pairs[kPairs * 2];
  for (uint32_t i = 0; i < kPairs; ++i) {
    pairs[2 * i] = reg[i];
    pairs[2 * i + 1] = value[i];
    if (LogOn(kLogVerbose) && LogOn(kTraceDebug))
      log_print("%s: arr[%u] = %04x, %hu", "bWriteLevelRange", i, reg[i], value[i]);
  }
  return bWriteRegBulk(sizeof pairs, pairs);
}

}  // namespace vantrel
