#include "models/common/staged_gain_294a.h"

namespace vantrel::sensor294a {
namespace {

constexpr uint16_t kHold = 0x302B, kCode = 0x300A, kStage = 0x3012, kOffset = 0x3042, kHighGain = 0x3092;
constexpr double kUnbinnedScale = 0.01, kReducedScale = 0.01115;

}  // namespace

StagedGain StagedGainOf(uint16_t percent, bool unbinned, bool offsetApplies) {
  StagedGain g{0, 0, 0, static_cast<uint8_t>(unbinned ? 1 : 0)};
  if (unbinned && offsetApplies) g.offset = static_cast<uint16_t>(4 * ((int32_t{percent} * 24 - 2400) / 4000));
  double x = percent * (unbinned ? kUnbinnedScale : kReducedScale);
  if (x >= 80) {
    g.stage = 3, x *= 0.125;
  } else if (x >= 40) {
    g.stage = 2, x *= 0.25;
  } else if (x >= 20) {
    g.stage = 1, x *= 0.5;
  }
  // A gain of 0 has no reciprocal: it takes the code of unity. Below unity
  // the code wraps in 11 bits, as the sensor reads it.
  if (x > 0) g.code = static_cast<uint16_t>(static_cast<int32_t>(2048 - 2048 / x) & 0x7FF);
  return g;
}

RowList<7> StagedGainRows(const StagedGain& g) {
  RowList<7> rows;
  rows.Add(RegRow{kHold, 1});
  rows.Add(RegRow{kCode, static_cast<uint16_t>(g.code & 0xFF)});
  rows.Add(RegRow{static_cast<uint16_t>(kCode + 1), static_cast<uint16_t>(g.code >> 8)});
  rows.Add(RegRow{kStage, g.stage});
  rows.Add(RegRow{kOffset, g.offset});
  rows.Add(RegRow{kHighGain, g.highGain});
  rows.Add(RegRow{kHold, 0});
  return rows;
}

}  // namespace vantrel::sensor294a
