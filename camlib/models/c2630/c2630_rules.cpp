#include "models/c2630/c2630_rules.h"

#include <algorithm>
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
constexpr GainStep kGainSteps[] = {{800, 0x1F, 25.0}, {400, 0x0F, 13.0}, {200, 0x07, 6.3}, {100, 0x03, 3.1}};
constexpr double kFineZero = 32.0;

}  // namespace

Cb17Exposure Cb17ExposureOf(uint32_t micros, uint32_t line, double m, uint16_t minFrame, uint8_t unitsPerLine,
                            double clockMHz) {
  const double perClock = m * 1000000.0 / (clockMHz * 1000000.0);
  const uint32_t base = static_cast<uint32_t>(line * perClock);
  const uint32_t step = std::max<uint32_t>(1, static_cast<uint32_t>(perClock));
  const int64_t d = micros > base ? int64_t{(micros - base) / step} + 1 : -1 - int64_t{(base - micros) / step};
  int64_t length = std::max<int64_t>(int64_t{line} + d, line);
  if (length & 1) ++length;
  Cb17Exposure x{};
  x.lineLength = static_cast<uint32_t>(std::min(length, kMaxLine));
  x.lines = static_cast<uint16_t>(static_cast<uint64_t>(micros / (x.lineLength / clockMHz)));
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
  const double fine = (int32_t{percent} - s->from) / s->perFine;
  return {s->coarse, static_cast<uint16_t>(static_cast<int32_t>(fine + kFineZero) & 0xFF)};
}

}  // namespace vantrel
