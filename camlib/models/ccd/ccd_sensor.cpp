#include "models/ccd/ccd_sensor.h"

#include <algorithm>
#include <cmath>

namespace vantrel {
namespace {

uint32_t ToLines(double v) { return v <= 0 ? 0 : v >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(v); }

}  // namespace

uint16_t CcdGainCode(uint16_t percent, uint16_t outOfRange, uint16_t k) {
  const uint16_t q = static_cast<uint16_t>((uint32_t{percent} * k + 50) / 100);
  if (q < k || q > 5u * k) return outOfRange;
  return static_cast<uint16_t>((20.0 * std::log10(q / 100.0) - 6.0) * 28.5);
}

CcdShutter CcdExposureOf(const CcdSensor& s, const CcdTiming& t, uint32_t micros, uint16_t speed) {
  const double f = speed ? s.fastClockMHz : s.slowClockMHz;
  const uint32_t line = s.exposureLine ? s.exposureLine : t.ll;
  const uint32_t ll = line ? line : 1;
  CcdShutter r{0, 0, 0};
  switch (s.exposure) {
    case CcdExposure::kLineTime:
      r.lines = ToLines(micros / (ll / f));
      break;
    case CcdExposure::kClockCount:
      r.lines = ToLines(micros * f / ll);
      break;
    case CcdExposure::kClocks: {
      // An exposure shorter than the offset counts as none rather than wrapping.
      const uint32_t x = ToLines(micros * f - s.exposureOffset);
      r.lines = x / ll;
      r.tail = ll - (x - ll * r.lines);
      if (r.tail < s.shortestTail) r.tail = s.tailReplacement;
      break;
    }
    case CcdExposure::kSplit:  // frames, not lines: CcdSplitOf
      break;
  }
  r.frame = r.lines < t.fl ? t.fl : (r.lines == 0xFFFFFFFFu ? r.lines : r.lines + 1);
  return r;
}

CcdSplitShutter CcdSplitOf(const CcdSensor& s, const CcdSplit& split, uint32_t micros, uint16_t speed) {
  if (!split.frameClocks) {
    // No frames: the exposure is a shutter line of this frame, or line 0.
    const uint32_t line = split.line * (speed ? 1u : 2u);
    const uint32_t lines = line ? std::min(ToLines(micros * s.fastClockMHz / line), split.lastLine) : 0;
    return {0, split.lastLine - lines, false};
  }
  // The short period at speed index 1, twice that at the others; the pixel
  // clock is the fast one at every index but 0.
  const double period = split.frameClocks / (speed == 1 ? s.fastClockMHz : s.slowClockMHz);
  const double f = speed ? s.fastClockMHz : s.slowClockMHz;
  const uint32_t frames = period > 0 ? ToLines(micros / period) : 0;
  const uint32_t whole = ToLines(frames * period);
  const uint32_t rest = micros > whole ? micros - whole : 0;
  const uint32_t clocks = std::max(ToLines(rest * f), split.minClocks ? split.minClocks : split.offset + 1);
  const uint32_t lines = split.line && clocks > split.offset ? (clocks - split.offset) / split.line : 0;
  // The remainder is shorter than a frame, so the line stays inside it.
  return {frames, split.lastLine > lines ? split.lastLine - lines : 0};
}

CcdSplitShutter CcdModeExposureOf(const CcdModesSensor& s, const CcdMode& mode, bool alternate, uint32_t micros,
                                  uint16_t speed) {
  const uint32_t frameLines = mode.lines[alternate ? 1 : 0], line = s.lineClocks[alternate ? 1 : 0];
  const double lineUs = line / s.board.slowClockMHz / (speed == 1 ? 2 : 1);
  const double period = frameLines * lineUs;
  const uint32_t frames = period > 0 ? ToLines(micros / period) : 0;
  const uint32_t rest = micros - std::min(micros, ToLines(frames * period));
  const uint32_t clocks = line * (speed ? 1u : 2u);
  // Taken to 16 bits; the rest is shorter than a frame, so the line stays inside it.
  const uint32_t lines = clocks ? static_cast<uint16_t>(ToLines(rest * s.board.fastClockMHz / clocks)) : 0;
  return {frames, frameLines > lines ? frameLines - lines - 1 : 0};
}

}  // namespace vantrel
