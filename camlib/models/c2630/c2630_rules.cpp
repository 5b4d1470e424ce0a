/*
 * Works out exposure and gain settings for several kinds of sensor without touching hardware or
 * keeping state. The exposure rules fit a time into a line length, a line count and a frame
 * length, stretching the line or the frame when the time does not fit. The gain rules either pick
 * a coarse step and interpolate a fine code within it, or go through decibels.
 */
#include "models/c2630/c2630_rules.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace vantrel {
namespace {

constexpr int64_t kMaxLine = 0x1FFFF;
constexpr uint32_t kMaxFrame = 0xFFFB;
constexpr uint32_t kMaxUnits = 0xFFFF;

struct GainStep {
  uint16_t from;
  uint16_t coarse;
  double perFine;
};
// Ordered from the highest step down, since the search takes the first one the gain reaches.
constexpr GainStep kGainSteps[] = {{800, 0x1F, 25.0}, {400, 0x0F, 13.0}, {200, 0x07, 6.3}, {100, 0x03, 3.1}};
constexpr double kFineZero = 32.0;

}  // namespace

Cb17Exposure Cb17ExposureOf(uint32_t micros, uint32_t line, double m, uint16_t minFrame, uint8_t unitsPerLine,
                            double clockMHz) {
  // Microseconds the exposure grows by for one more clock of line length, with m lines exposed.
  const double perClock = m * 1000000.0 / (clockMHz * 1000000.0);
  const uint32_t base = static_cast<uint32_t>(line * perClock);
  const uint32_t step = std::max<uint32_t>(1, static_cast<uint32_t>(perClock));
  // Clocks to add to the line. With m = 1000, 100 MHz and a line of 2000, base is 20000 and step
  // 10; 20105 us adds 105 / 10 + 1 = 11, and 2011 is then evened to 2012. At or below base the
  // result is negative, and the max that follows keeps the speed's own line.
  const int64_t d = micros > base ? int64_t{(micros - base) / step} + 1 : -1 - int64_t{(base - micros) / step};
  int64_t length = std::max<int64_t>(int64_t{line} + d, line);
  if (length & 1) ++length;
  Cb17Exposure x{};
  x.lineLength = static_cast<uint32_t>(std::min(length, kMaxLine));
  x.lines = static_cast<uint16_t>(static_cast<uint64_t>(micros / (x.lineLength / clockMHz)));
  // The frame never falls below the resolution's minimum, so a short exposure leaves the frame
  // length alone.
  x.frameLength = static_cast<uint16_t>(std::min<uint32_t>(std::max<uint32_t>(x.lines, minFrame), kMaxFrame));
  // A longer exposure than the register holds is held at its most rather
  // than cut to its low 16 bits, which would expose far shorter.
  x.units = static_cast<uint16_t>(std::min<uint32_t>(uint32_t{x.lines} * unitsPerLine, kMaxUnits));
  return x;
}

Cb17Gain Cb17GainOf(uint16_t percent) {
  const GainStep* s = &kGainSteps[std::size(kGainSteps) - 1];
  for (const GainStep& step : kGainSteps)
    if (percent >= step.from) {
      s = &step;
      break;
    }
  // 500 % falls in the 400 step: 100 / 13 + 32 gives fine 39. Below 100 % the last step still
  // applies and the code drops under 32, reaching 0 at 0 %.
  const double fine = (int32_t{percent} - s->from) / s->perFine;
  return {s->coarse, static_cast<uint16_t>(static_cast<int32_t>(fine + kFineZero) & 0xFF)};
}

namespace {

constexpr uint32_t kMaxHalfLines = 4095;
constexpr uint32_t kFrameHalfLines = 3194;
constexpr uint16_t kFrameLines = 1600, kFrameMargin = 6;
constexpr double kTicksPerHalfLineMicro = 240.0;

// `micros` in lines of `line` ticks, `ticksPerMicro` a microsecond,
// rounded; a count past 32 bits is 0.
uint32_t RoundedLines(uint32_t micros, double ticksPerMicro, uint16_t line) {
  // A zero line divides to infinity or NaN; both fail the range test below and give 0.
  const double n = std::trunc(micros * ticksPerMicro / line + 0.5);
  return n >= 0 && n <= 4294967295.0 ? static_cast<uint32_t>(n) : 0;
}

uint32_t HalfLines(uint32_t micros, uint16_t line) { return RoundedLines(micros, kTicksPerHalfLineMicro, line); }

struct CoarseStep {
  uint16_t below;  // the first percent past the step
  uint16_t from;
  uint16_t coarse;
  uint16_t span;  // percent x 100 a sixteenth of the step stands for
};
constexpr CoarseStep kCoarseSteps[] = {
    {200, 100, 0x03, 625}, {400, 200, 0x07, 1250}, {800, 400, 0x0F, 2500}, {1600, 800, 0x1F, 5000}};
constexpr uint16_t kFineOne = 0x10, kMostGain = 0x1F;

}  // namespace

HalfLineExposure HalfLineExposureOf(uint32_t micros, uint16_t line) {
  HalfLineExposure x{line, HalfLines(micros, line), kFrameLines};
  // The count is worked out again from the time at each doubling, so rounding does not build up.
  // 50000 us at a line of 1500 is 8000 half lines; at 3000 it is 4000, which fits, and the frame
  // becomes 4000 / 2 + 6 = 2006.
  while (x.halfLines > kMaxHalfLines) {
    const uint16_t doubled = static_cast<uint16_t>(x.line * 2);
    if (doubled == 0) break;  // past 16 bits there is no longer line to use
    x.line = doubled;
    x.halfLines = HalfLines(micros, x.line);
  }
  if (x.halfLines < 1)
    x.halfLines = 1;
  else if (x.halfLines > kFrameHalfLines)
    x.frame = static_cast<uint16_t>(x.halfLines / 2 + kFrameMargin);
  return x;
}

CoarseFineGain CoarseFineGainOf(uint16_t percent) {
  const uint16_t g = std::max<uint16_t>(percent, 100);
  for (const CoarseStep& s : kCoarseSteps)
    if (g < s.below) return {s.coarse, static_cast<uint16_t>(kFineOne + (g - s.from) * 100 / s.span)};
  return {kMostGain, kMostGain};
}

namespace {

constexpr uint32_t kMostFrame = 0xFFFFF;
constexpr double kGainStepsPerDecade = 66.666666666666667;  // 20 dB / 0.3 dB

}  // namespace

ShutterExposure ShutterExposureOf(uint32_t micros, double clockMHz, uint16_t line, uint32_t base, uint8_t margin) {
  return ShutterExposureOf(micros, clockMHz, line, base, margin, margin, kMostFrame);
}

ShutterExposure ShutterExposureOf(uint32_t micros, double clockMHz, uint16_t line, uint32_t base, uint8_t margin,
                                  uint8_t past, uint32_t mostFrame) {
  ShutterExposure x{};
  x.lines = std::max<uint32_t>(RoundedLines(micros, clockMHz, line), 1);
  // The exposure runs from the shutter line to the frame's end. With base 1125 and both margins 8,
  // 500 lines keep the frame and start at 625, while 2000 lines start at 8 and stretch the frame
  // to 2008. The 64-bit sums keep a huge count from wrapping.
  if (x.lines + uint64_t{margin} < base) {
    x.frame = base;
    x.shutter = base - x.lines;
  } else {
    x.shutter = past;
    x.frame = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{x.lines} + past, mostFrame));
  }
  return x;
}

uint16_t ShutterGainCode(uint16_t percent) {
  // A zero counts as 1 %, which has a logarithm.
  const double code = std::trunc(std::log10(std::max<uint16_t>(percent, 1) * 0.01) * kGainStepsPerDecade);
  return static_cast<uint16_t>(static_cast<int32_t>(code));
}

uint16_t ScaledShutterGain(uint16_t percent, double factor) {
  return static_cast<uint16_t>(static_cast<uint32_t>(std::trunc(percent * factor)));
}

ShutterBlackLevel ShutterBlackLevelOf(uint16_t level) {
  constexpr uint16_t kHighBits = 0x03, kHighFlag = 0x40;
  // The doubled level is split over two registers: 300 becomes 0x258, so the low one takes 0x58
  // and the high one 0x02 with the flag, 0x42.
  return {static_cast<uint16_t>(static_cast<uint16_t>(2 * level) & 0xFF),
          static_cast<uint16_t>(((level >> 7) & kHighBits) | kHighFlag)};
}

int32_t OffsetDecibelGainCode(uint16_t percent) {
  // Tenths of a decibel, signed: 100 % gives 0, 200 % gives 60 and 50 % gives -59. A zero percent
  // counts as 1, as the logarithm needs a positive value.
  const double db = 20.0 * std::log10(std::max<uint16_t>(percent, 1) * 0.0142) - 3.0;
  return static_cast<int32_t>(std::trunc(db * 10.0));
}

}  // namespace vantrel
