/*
 * Turns exposure times, gains and window geometry into numbers for sensor registers, by pure
 * calculation with no camera access. ExposureValues, GainValues and WindowValues each fill a
 * FieldValues; its Of looks a quantity up by field, and FieldValue merges such a quantity into a
 * register row. An exposure needs its line length first, as SonyLineLength gives it, because the
 * line count divides by it. The count is then fitted against the frame by ApplyShutterRule.
 */
#include "models/sonycmos/sony_sensor.h"

#include <cmath>

#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"

namespace vantrel {

RegRow FieldValue(const FieldRow& f, uint32_t quantity) {
  RegRow row = f.base;
  if (f.field == SonyField::kNone) return row;
  // A threshold row is a switch: its base value stands from this quantity on and becomes 0 below
  // it, with no scaling.
  if (f.from) {
    if (quantity < f.from) row.value = 0;
    return row;
  }
  // The cap applies after times and add but before the division. The result is ORed into the base,
  // so the base must leave the field's bits clear. Quantity 0x1234 with shift 8 and mask 0xFF,
  // otherwise unscaled, adds 0x12.
  int32_t sum = static_cast<int32_t>(quantity * f.times) + f.add;
  if (sum > f.atMost) sum = f.atMost;
  const auto q = static_cast<uint32_t>(f.divide > 1 ? sum / f.divide : sum);
  row.value = static_cast<uint16_t>(row.value | ((q >> f.shift) & f.mask));
  return row;
}

uint32_t FieldValues::Of(SonyField f) const {
  switch (f) {
    case SonyField::kShutter:
      return shutter;
    case SonyField::kFrameLength:
      return frame;
    case SonyField::kValue:
      return value;
    case SonyField::kLeft:
      return left;
    case SonyField::kTop:
      return top;
    case SonyField::kWidth:
      return width;
    case SonyField::kHeight:
      return height;
    case SonyField::kRight:
      return left + width;
    case SonyField::kBottom:
      return top + height;
    case SonyField::kRealtimeOff:
      return realtimeOff;
    case SonyField::kArea8:
      return area8;
    case SonyField::kRowsLeftOut:
      return fullHeight - height;
    case SonyField::kLine:
      return line;
    case SonyField::kTopNegated:
      // Unsigned wraparound gives the two's complement: top 16 becomes 0xFFFFFFF0, whose low byte
      // is 0xF0.
      return 0u - top;
    case SonyField::kNone:
      break;
  }
  return 0;
}

namespace {

// trunc(steps x log10(factor x percent / 100)), saturated to 32 bits, as 16.
uint16_t ScaledGainCode(double factor, uint16_t percent, double stepsPerDecade) {
  double code = std::trunc(stepsPerDecade * std::log10(factor * 0.01 * percent));
  // Written as a negated test so that a NaN also lands on the lower limit. Percent 0 gives minus
  // infinity and lands there too; its low 16 bits are 0.
  if (!(code >= -2147483648.0)) code = -2147483648.0;
  if (code > 2147483647.0) code = 2147483647.0;
  return static_cast<uint16_t>(static_cast<int32_t>(code));
}

// A count of lines computed in double precision: 0 when it is no count of
// 32 bits (negative, too large, or no number, as from a line of 0).
uint64_t CountOfLines(double lines) {
  constexpr double kTwoTo32 = 4294967296.0;
  return lines >= 0.0 && lines < kTwoTo32 ? static_cast<uint64_t>(lines) : 0;
}

}  // namespace

uint16_t SonyGainCode(SonyGainRule rule, uint16_t percent, double factor) {
  // The factor matters to the two logarithmic rules alone; the other rules ignore it.
  if (factor != 1.0 && rule == SonyGainRule::kSteps01dB) return ScaledGainCode(factor, percent, kGainSteps01dB);
  if (factor != 1.0 && rule == SonyGainRule::kSteps03dB) return ScaledGainCode(factor, percent, kGainSteps03dB);
  switch (rule) {
    case SonyGainRule::kSteps01dB:
      return GainCode(percent, kGainSteps01dB);
    case SonyGainRule::kSteps03dB:
      return GainCode(percent, kGainSteps03dB);
    case SonyGainRule::kReciprocal:
      return ReciprocalGainCode(percent);
    case SonyGainRule::kOffset:
      return OffsetGainCode(percent);
    case SonyGainRule::kFraction: {
      // Gain 0 is taken as the least code.
      const double code = (1.0 - 100.0 / (percent * 1.2)) * 2048.0;
      // At 200 percent 100 / 240 leaves 0.583, so the code is 1194. Negative codes are kept as
      // two's complement, the least being 0x8000.
      return static_cast<uint16_t>(static_cast<int32_t>(code > -32768.0 ? code : -32768.0));
    }
    case SonyGainRule::kNegativeReciprocal:
      // 200 percent gives -1024, stored as 0xFC00. Percent 0 counts as 1 to avoid dividing by
      // zero.
      return static_cast<uint16_t>(-204800 / (percent ? int32_t{percent} : 1));
    case SonyGainRule::kFrom4095:
      return static_cast<uint16_t>(4095 - 409500 / (percent ? int32_t{percent} : 1));
    case SonyGainRule::kReciprocalExact:
      // Truncates after the subtraction: 300 percent gives 1365, where an integer quotient would
      // give 1366.
      return static_cast<uint16_t>(static_cast<int32_t>(2048.0 - 204800.0 / (percent ? percent : 1)));
    case SonyGainRule::kFrom1024:
      return static_cast<uint16_t>(1024 - 102400 / (percent ? int32_t{percent} : 1));
  }
  return 0;
}

uint32_t StillExposureTime(uint32_t timeUs, uint8_t factor, uint8_t from, uint8_t to) {
  if (factor < 2 || from == to) return timeUs;
  // With factor 4, 20000 us becomes 5000 on leaving resolution 0 and 20000 again on returning to
  // it.
  if (to != 0) return timeUs / factor;
  const uint64_t t = uint64_t{timeUs} * factor;
  return t > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(t);
}

uint32_t StillExposureByFactors(uint32_t timeUs, uint32_t twiceAt, uint8_t from, uint8_t to) {
  // Bit r of twiceAt marks a resolution that counts double. With 0x2, 10000 us becomes 20000 from
  // 1 to 0 and 5000 from 0 to 1. The r < 32 test keeps the shift defined.
  const auto factor = [twiceAt](uint8_t r) { return r < 32 && (twiceAt >> r & 1) ? 2u : 1u; };
  const uint64_t t = uint64_t{timeUs} * factor(from) / factor(to);
  return t > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(t);
}

uint32_t WindowFrame(const SonyExposure& e, uint8_t res, uint32_t windowHeight) {
  const uint32_t times = e.heightTimes.count ? e.heightTimes[res] : e.frameHeightTimes;
  const uint32_t margin = e.margins.count ? e.margins[res] : e.frameMargin;
  // Halving comes before the multiplication, so an odd row is dropped: height 1081 halved and
  // taken twice gives 1080, plus the margin.
  return (e.halfHeight ? windowHeight / 2 : windowHeight) * times + margin;
}

uint32_t SonyExposureLines(const SonyExposure& e, uint32_t timeUs, uint8_t res, int32_t lineLength) {
  const double clock = e.clocks.count ? e.clocks[res] : e.clockMHz;
  uint64_t n = 0;
  switch (e.rule) {
    case SonyLineRule::kHalfUp:
      // This rule and kAfterOffset work with whole megahertz: a clock of 74.25 counts as 74.
      n = LinesHalfUp(timeUs, static_cast<uint32_t>(clock), lineLength);
      break;
    case SonyLineRule::kRounded:
      n = ExposureLines(timeUs, clock, lineLength);
      break;
    case SonyLineRule::kAfterOffset:
      n = LinesAfterOffset(timeUs, static_cast<uint32_t>(clock), e.offset[res], lineLength);
      break;
    case SonyLineRule::kTruncated:
      n = LinesTruncated(timeUs, clock, lineLength);
      break;
    // A time shorter than the offset goes negative; CountOfLines makes it 0 and the least count
    // below takes over.
    case SonyLineRule::kLessTime:
      n = CountOfLines(
          std::trunc((static_cast<double>(timeUs) - e.timeOffsetUs) * clock / static_cast<double>(lineLength)));
      break;
    case SonyLineRule::kScaledLine:
      n = CountOfLines(
          std::trunc(static_cast<double>(timeUs) * clock / (static_cast<double>(lineLength) / e.lineDivisor) + 0.5));
      break;
  }
  if (e.linesTimes.count) n *= e.linesTimes[res];
  if (n > 0xFFFFFFFFu) n = 0xFFFFFFFFu;  // kept within 32 bits
  // Compared after the multiplication, so the least count is in multiplied lines: 1 line taken
  // twice with a least of 4 gives 4.
  const uint32_t least = e.minLines.count ? e.minLines[res] : 1;
  return n < least ? least : static_cast<uint32_t>(n);
}

SonyLine SonyLineLength(const SonySpeed& sp, uint16_t level, uint8_t res, bool link, bool high, uint32_t windowWidth,
                        int32_t columnsLeftOut) {
  const uint32_t own = sp.columnOf.count ? sp.columnOf[res] : res;
  // Resolutions past the table use its last column, so the table needs at least one.
  const int column = own < sp.columns ? static_cast<int>(own) : sp.columns - 1;
  const bool listed = level < sp.bySpeed.count;
  const SpeedLines& t = listed ? sp.bySpeed[level] : sp.other;
  uint32_t line = link ? (high ? t.linkHigh : t.link)[column] : (high ? t.noLinkHigh : t.noLink)[column];
  // The entry is in fifths of the width, cut to a multiple of 8: 3 at width 1924 gives 1154, then
  // 1152.
  if (listed && !link && sp.form == SonyLineForm::kFifthsOfWidth) line = (line * windowWidth / 5) & 0xFFF8;
  if (listed && sp.form == SonyLineForm::kBandwidth) {
    const SpeedLines& m = sp.least[level];
    const uint32_t least = (link ? (high ? m.linkHigh : m.link) : (high ? m.noLinkHigh : m.noLink))[column];
    const double divisor = static_cast<double>(line) * sp.perLine[res];
    const double lines = divisor > 0 ? std::trunc(windowWidth * sp.bandwidthScale / divisor) : 0.0;
    const uint32_t wide = lines < 4294967296.0 ? static_cast<uint32_t>(lines) : 0xFFFFFFFFu;
    // The comparison uses the low 16 bits. A divisor of 0 gave 0 lines above, so the least length
    // is taken.
    line = (wide & 0xFFFF) > least ? wide & 0xFFFF : least;
  }
  if (res == 0 && sp.narrowerBy)
    line = (line - sp.narrowerBy * (static_cast<uint32_t>(columnsLeftOut) & 0xFFFF)) & 0xFFFF;
  const auto length = static_cast<int32_t>(line & 0xFFFF);
  // The returned length stays unhalved while the second number is halved: 1100 yields 1100 and
  // 550.
  if (res < 32 && (sp.halvedAt >> res & 1)) line >>= 1;
  return {length, static_cast<uint16_t>(line)};
}

FieldValues ExposureValues(const SonyExposure& e, uint32_t timeUs, uint8_t res, int32_t lineLength,
                           uint32_t windowHeight, bool high, uint32_t leastFrame, bool pairs) {
  uint32_t n = SonyExposureLines(e, timeUs, res, lineLength);
  auto line = static_cast<uint32_t>(lineLength);
  // Halves the count and doubles the line until the count is below the limit, keeping the exposure
  // about equal: with a limit of 65536, 100000 lines become 50000 of twice the length. A limit of
  // 0 turns this off.
  for (; e.halveFrom && n >= e.halveFrom; n >>= 1) line <<= 1;
  const ByIndex<uint32_t>& frameLines = high && e.frameLinesHigh.count ? e.frameLinesHigh : e.frameLines;
  const uint32_t fixed = frameLines.count ? frameLines[res] : 0;
  // A fixed frame of 0 means none is set for this resolution, and the window decides.
  const uint32_t base = fixed ? fixed : WindowFrame(e, res, windowHeight);
  const FrameShutter fs = ApplyShutterRule(n, base > leastFrame ? base : leastFrame, e.shutter);
  const uint32_t frame = base > leastFrame ? base : leastFrame;
  const bool within = (n < 1 ? 1 : n) < frame - e.shutter.margin;
  FieldValues v;
  // With pairs the shutter is halved only if the exposure fits the unstretched frame less its
  // margin.
  v.shutter = pairs && within ? fs.shutter >> 1 : fs.shutter;
  v.frame = e.frameAtMost && fs.frameLength > e.frameAtMost ? e.frameAtMost : fs.frameLength;
  v.line = line;
  return v;
}

FieldValues GainValues(SonyGainRule rule, uint16_t percent, double factor) {
  FieldValues v;
  v.value = SonyGainCode(rule, percent, factor);
  return v;
}

FieldValues WindowValues(uint16_t w, uint16_t h, uint16_t x, uint16_t y, uint32_t fullHeight) {
  FieldValues v;
  v.left = x;
  v.top = y;
  v.width = w;
  v.height = h;
  // Kept beside the window for the rows left out: 3000 less a height of 2000 gives 1000.
  v.fullHeight = fullHeight;
  return v;
}

}  // namespace vantrel
