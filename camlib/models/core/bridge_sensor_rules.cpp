/*
 * Converts exposure times in microseconds into line counts, and gain percentages into integer
 * codes, by arithmetic that keeps no state between calls. The line-count paths first divide time
 * by line length, then halve a count that is too large; what the halving did is returned with the
 * count. Each gain function stands alone with its own scale.
 */
#include "models/core/bridge_sensor_rules.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace vantrel {
namespace {

constexpr uint16_t kUnityCode = 12;
constexpr uint32_t kFineFrom = 8, kFineTo = 63, kCoarseTo = 126, kCoarseBase = 64;
constexpr uint32_t kMostLines = 0xFFFF;
constexpr double kMostCount = 4294967295.0;
constexpr uint16_t kGainAtTwo = 0x2010, kGainBase = 0x2000;
// The colour gain's bands: v below each bound takes its base plus v shifted.
struct GainBand {
  uint32_t below;
  uint16_t base;
  uint8_t shift;
};
constexpr GainBand kGainBands[] = {
    {127, 0x1000, 0}, {254, 0x1080, 1}, {508, 0x1180, 2}, {1016, 0x1980, 3}, {2032, 0x2980, 3}};
constexpr uint32_t kMinHeldLines = 8, kShortFrameLines = 38, kShortFrameMargin = 60, kFrameMargin = 22;
constexpr uint32_t kMostFrame = 65000;

// trunc(micros x perMicro / line) in double precision, kept to 32 bits (the
// most when the line is 0).
uint32_t TruncatedLines(uint32_t micros, double perMicro, uint16_t line) {
  const double n = line ? std::trunc(micros * perMicro / line) : kMostCount;
  // The bound is tested before the cast because converting an out-of-range double to an integer is
  // undefined.
  return n >= kMostCount ? 0xFFFFFFFFu : static_cast<uint32_t>(n);
}

}  // namespace

uint32_t RowClockRows(uint32_t micros, uint32_t k, uint16_t line) {
  if (line == 0) return 0;
  // Adding half a line rounds to nearest; the 64-bit product cannot overflow.
  const uint64_t rows = (uint64_t{micros} * k + line / 2) / line;
  return rows > 0xFFFFFFFFu ? 0 : static_cast<uint32_t>(rows);
}

uint16_t RowGainCode(uint32_t percent) {
  const uint32_t v = 12 * percent / 100;
  if (v >= kFineFrom && v <= kFineTo) return static_cast<uint16_t>(v);
  // Codes here advance once per two steps of v: 800 percent gives v = 96 and code 112. Values
  // outside both ranges fall back to 12 and are not clamped.
  if (v >= kCoarseBase && v <= kCoarseTo) return static_cast<uint16_t>(v / 2 + kCoarseBase);
  return kUnityCode;
}

LineCountExposure LineCountExposureOf(uint32_t micros, uint16_t line, double clockMHz) {
  return HalvedToSixteenBits(TruncatedLines(micros, clockMHz, line), line);
}

LineCountExposure HalvedToSixteenBits(uint32_t lines, uint16_t line) {
  LineCountExposure x{lines, line, false};
  if (x.lines <= kMostLines) return x;
  uint32_t doubled = line;
  // Each halving of the count doubles the line length, roughly preserving the exposure: 200000
  // lines of 1000 become 50000 of 4000.
  while (x.lines > kMostLines) {
    x.lines >>= 1;
    doubled *= 2;
  }
  x.line = static_cast<uint16_t>(doubled);
  x.lineChanged = x.line != line;
  return x;
}

uint16_t GlobalGainCode(uint16_t percent) {
  const float x = percent * 0.01f;
  // Truncating before the multiply makes codes move in steps of 128: 300 percent gives 96 * 128 +
  // 16.
  if (percent > 200) return static_cast<uint16_t>(static_cast<int32_t>(x * 32.0f) * 128 + 16);
  if (percent == 200) return kGainAtTwo;
  return static_cast<uint16_t>(kGainBase + static_cast<int32_t>((x - 1.0f) * 16.666666f));
}

uint16_t BandGainCode(uint32_t percent) {
  // The cap keeps v inside the last band. At 200 percent v is 210, so the second band gives 0x1080
  // + 105.
  const uint32_t v = std::min<uint32_t>(percent * 105 / 100, kGainBands[std::size(kGainBands) - 1].below - 1);
  for (const GainBand& b : kGainBands)
    if (v < b.below) return static_cast<uint16_t>(b.base + (v >> b.shift));
  return 0;  // not reached: v is below the last band's end
}

HeldExposure HeldExposureOf(uint32_t micros, double k, uint16_t line, uint16_t height) {
  return HeldLinesOf(TruncatedLines(micros, k, line), height);
}

HeldExposure RoundedHeldExposureOf(uint32_t micros, uint32_t k, uint16_t line, uint16_t height) {
  uint32_t lines = 0;  // no line, or a count past 32 bits: the fewest lines
  if (line != 0) {
    const uint64_t rounded = (uint64_t{micros} * k + line / 2) / line;
    if (rounded <= UINT32_MAX) lines = static_cast<uint32_t>(rounded);
  }
  return HeldLinesOf(lines, height);
}

HeldExposure HeldLinesOf(uint32_t lines, uint16_t height) {
  HeldExposure x{std::max(lines, kMinHeldLines), 0, 0};
  // Both branches meet at height + 38 lines, where the frame is height + 60.
  x.frame = x.lines < height + kShortFrameLines ? height + kShortFrameMargin : x.lines + kFrameMargin;
  while (x.frame > kMostFrame) {
    x.frame >>= 1;
    x.lines >>= 1;
    ++x.shift;
  }
  return x;
}

uint16_t ReciprocalTenBitGain(uint16_t percent) {
  // This also keeps zero out of the division below; 200 percent gives 512.
  if (percent <= 100) return 0;
  return static_cast<uint16_t>(std::trunc((1.0 - 100.0 / percent) * 1024.0));
}

uint16_t ScaledLineLength(uint16_t factor, uint16_t base) {
  // The factor counts tenths: 15 with base 1000 gives 1500.
  return static_cast<uint16_t>(uint32_t{factor} * base / 10);
}

}  // namespace vantrel
