#include <algorithm>
#include <cmath>

#include "models/sensor/sensor_577b_desc.h"
#include "models/sonycmos/sony_bridge.h"

namespace vantrel::sensor577b {
namespace {

constexpr uint32_t kClockMHz = 480;
constexpr uint32_t kOffsetClocks = 1936;
constexpr uint32_t kLeastLines = 8;
constexpr uint32_t kLongestFrame = 65000;

}  // namespace

Exposure ExposureOf(uint32_t timeUs, int32_t line, uint32_t height) {
  // Exposures shorter than the offset take the least lines, as short ones do.
  uint32_t lines = std::max(LinesAfterOffset(timeUs, kClockMHz, kOffsetClocks, line), kLeastLines);
  uint32_t frame = lines < height + 68 ? height + 90 : lines + 22;
  uint32_t shift = 0;
  for (; frame > kLongestFrame; ++shift) {
    frame >>= 1;
    lines >>= 1;
  }
  return {lines, frame, shift};
}

uint16_t GainCodeOf(uint16_t percent) {
  // Gains below 1 % have no code; they are taken as 1 %.
  const double code = std::trunc((1.0 - 100.0 / (percent ? percent : 1)) * 1024.0);
  return static_cast<uint16_t>(static_cast<int32_t>(code) & 0x3FF);
}

uint16_t LineOf(const Lines& t, uint16_t level, uint8_t mode, bool fast, bool high, uint16_t width) {
  const uint8_t m = mode < 2 ? mode : 2;
  uint32_t line = t.other;
  if (level < 3 && fast)
    line = static_cast<uint32_t>(width + (m == 0 && high ? t.fastHighFull[level] : t.fast[level][m]));
  if (level < 3 && !fast) line = static_cast<uint32_t>(10 * width + t.slow[level][m]);
  line &= 0xFFFF;
  // Doubled, a line past 16 bits is the longest the sensor takes, not what
  // is left of it modulo 65536 (which would be shorter than it needs).
  if (!fast && high) line = std::min<uint32_t>(2 * line, 0xFFFF);
  const uint16_t least = mode == 0 && high ? t.leastHigh : t.least;
  return static_cast<uint16_t>(std::max<uint32_t>(line, least));
}

Window WindowOf(uint8_t mode, uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  const auto u16 = [](uint32_t v) { return static_cast<uint16_t>(v); };
  if (mode == 0) return {x, y, u16(x + w + 7), u16(y + h + 7)};
  if (mode == 1) {
    const uint16_t xs = x == 0 ? 0 : u16(2 * x - 8);
    return {xs, u16(2 * y), u16(xs + 2 * (w + 8) - 1), u16(2 * y + 2 * h + 15)};
  }
  const uint16_t xs = x == 0 || x == 4 ? 0 : u16(4 * x - 32);
  return {xs, u16(4 * y), u16(xs + 4 * (w + 8) - 1), u16(4 * y + 4 * h + 31)};
}

}  // namespace vantrel::sensor577b
