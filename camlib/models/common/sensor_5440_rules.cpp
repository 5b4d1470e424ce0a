#include "models/common/sensor_5440_rules.h"

#include <algorithm>

#include "models/common/cooled_5440.h"

namespace vantrel::sensor5440 {

Exposure ExposureOf(uint32_t micros, uint32_t line, uint32_t preciseRate, uint8_t mode) {
  const ModeTiming& m = TimingOf(mode);
  const double ticks = micros * kLineMHz;
  Exposure e{};
  e.ticks = ticks >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(ticks);
  const double lines = line ? (ticks - m.offsetTicks) / line : 0;
  e.lines = lines < 1 ? 1 : lines >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(lines);
  // No precise rate yet: the shortest frame.
  const uint64_t clocks = uint64_t{line} * preciseRate;
  const uint64_t byRate = clocks ? kFrameClock10 / clocks : 0;
  const auto frame = static_cast<uint32_t>(std::max<uint64_t>(byRate, m.minFrame));
  const cooled5440::Frame f = cooled5440::FrameOf(e.lines, frame);
  e.frame = f.length;
  e.shutter = f.shutter;
  return e;
}

uint32_t MaxFrameRate(uint32_t minFrame, uint32_t line) {
  const uint64_t clocks = uint64_t{minFrame} * line;
  return clocks ? static_cast<uint32_t>(kFrameClock10 / clocks) : 0;
}

uint32_t MinFrameRate(uint32_t baseLine) {
  const uint64_t clocks = uint64_t{baseLine ? baseLine : 1} * kLongestFrame;
  return static_cast<uint32_t>(kFrameClock10 / clocks + 1);
}

}  // namespace vantrel::sensor5440
