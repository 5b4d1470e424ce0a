/*
 * Turns exposure time, frame rate and gain into line counts and register rows, with no state and
 * no writes of its own. ExposureOf's result feeds ExposureRows, which needs the same line length.
 */
#include "models/common/sensor_5440_rules.h"

#include <algorithm>

#include "models/boards/io_board.h"
#include "models/common/cooled_5440.h"
#include "models/common/sensor_5440.h"
#include "models/sonycmos/sony_bridge.h"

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

RowList<11> ExposureRows(const Exposure& e, uint32_t line, uint32_t minFrame) {
  const uint32_t shutterClocks = line * e.shutter;
  // Goes out as three words: 3728 x 690 = 0x274020 is sent as 0, 0x27 and 0x4020, the middle one
  // in kExposureOffset.
  const uint64_t minFrameClocks = uint64_t{minFrame} * line;
  const auto w = [](uint16_t reg, uint64_t v) { return RegRow{reg, static_cast<uint16_t>(v & 0xFFFF)}; };
  return RowList<11>(Page(0, kShutterLow, e.shutter & 0xFF), Page(0, kShutterHigh, (e.shutter >> 8) & 0xFF),
                     w(ioboard::kFrameLengthHigh, e.frame >> 16), w(ioboard::kFrameLengthLow, e.frame),
                     w(ioboard::kExposureHigh, e.ticks >> 16), w(ioboard::kExposureLow, e.ticks),
                     w(ioboard::kShutterHigh, shutterClocks >> 16), w(ioboard::kShutterLow, shutterClocks),
                     w(ioboard::kFramePeriodHigh, minFrameClocks >> 32),
                     w(ioboard::kExposureOffset, minFrameClocks >> 16), w(ioboard::kFramePeriodLow, minFrameClocks));
}

RowList<2> GainRows(uint16_t percent) {
  const uint16_t code = ReciprocalGainCode(percent);
  // Code bits above the eleventh are masked off here.
  return RowList<2>(Page(0, kGainLow, code & 0xFF), Page(0, kGainHigh, (code >> 8) & 0x07));
}

}  // namespace vantrel::sensor5440
