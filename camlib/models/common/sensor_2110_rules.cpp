#include "models/common/sensor_2110_rules.h"

#include <algorithm>

namespace vantrel::sensor2110 {

namespace {
// Rounded half up into 32 bits; 0 when the value does not fit.
uint32_t RoundHalfUp(double v) { return v + 0.5 >= 4294967296.0 ? 0 : static_cast<uint32_t>(v + 0.5); }
constexpr uint8_t kCoarseCodes[] = {0x03, 0x07, 0x0F, 0x1F, 0x23, 0x27, 0x2F, 0x3F};
}  // namespace

uint32_t BaseLineOf(uint8_t res, uint8_t cg, bool highBitDepth) {
  if (res > 1) return 2108;
  if (HighGainReadout(cg)) return 3162;
  if (res == 0 && (highBitDepth || cg != kLowGain)) return 3000;
  return 2108;
}

int32_t LineOf(uint16_t speed, uint32_t base, bool fastLink, int32_t stored) {
  // The stored line already holds the link's factor: another speed keeps
  // it as it is rather than multiplying it again.
  if (speed > 2) return stored;
  const auto line = static_cast<int32_t>(std::min<uint32_t>((base << (2 - speed)), 0xFFFE));
  return fastLink ? line : line * 10;
}

uint32_t MinFrameOf(uint8_t res, uint8_t cg) {
  const bool high = HighGainReadout(cg);
  if (res == 0) return high ? 2556 : 1256;
  if (res == 1) return high ? 1276 : 636;
  return 636;
}

Exposure ExposureOf(uint32_t micros, int32_t line, uint32_t minFrame) {
  const uint32_t spare = 65531 - minFrame;
  // e: the exposure one clock of line length adds over the spare lines; m:
  // the longest exposure the spare lines of the shortest line hold.
  const uint32_t e = RoundHalfUp(spare * 1e6 / kClockHz);
  const uint32_t m = RoundHalfUp(double(line) * spare * 1e6 / kClockHz);
  const int32_t over = static_cast<int32_t>(micros - m);
  uint32_t h = static_cast<uint32_t>(line);
  if (over > 0 && e) h = static_cast<uint32_t>(line) + static_cast<uint32_t>(over) / e + 1;
  h += h & 1;
  Exposure x{};
  x.line = h;
  const double u = h ? double(micros) * (kClockHz / 1e6) / h : 0.0;
  x.lines = u <= 0 ? 0 : u >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(u);
  x.frame = std::min<uint32_t>(std::max(minFrame, x.lines), 0xFFFF);
  x.vts = x.frame + 4;
  const double period = double(h) * x.vts * double(sensor2210::kFrameTickHz) / kClockHz;
  x.period = std::min<uint64_t>(static_cast<uint64_t>(period), 0xFFFFFFFFFFFFull);
  x.halfLine = static_cast<uint16_t>(std::min<uint32_t>(h, 0x1FFFF) / 2);
  return x;
}

GainCodes GainOf(uint16_t percent) {
  const int16_t step = static_cast<int16_t>((int32_t{percent} - 100) / 40);
  const int32_t stage = std::clamp(step / 63, 0, 7);
  return {kCoarseCodes[stage], static_cast<uint8_t>(step % 63 + 0x40)};
}

uint16_t BlackLevelOf(uint16_t level, bool highBitDepth) {
  return highBitDepth ? level : static_cast<uint16_t>(level << 4);
}

}  // namespace vantrel::sensor2110
