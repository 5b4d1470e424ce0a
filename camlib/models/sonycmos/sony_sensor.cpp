#include "models/sonycmos/sony_sensor.h"

#include "models/common/sony_bridge.h"

namespace vantrel {

RegRow FieldValue(const FieldRow& f, uint32_t quantity) {
  RegRow row = f.base;
  if (f.field == SonyField::kNone) return row;
  const uint32_t q = quantity + static_cast<uint32_t>(static_cast<int32_t>(f.add));
  row.value = static_cast<uint16_t>(row.value | ((q >> f.shift) & f.mask));
  return row;
}

uint16_t SonyGainCode(SonyGainRule rule, uint16_t percent) {
  switch (rule) {
    case SonyGainRule::kSteps01dB: return GainCode(percent, kGainSteps01dB);
    case SonyGainRule::kSteps03dB: return GainCode(percent, kGainSteps03dB);
    case SonyGainRule::kReciprocal: return ReciprocalGainCode(percent);
    case SonyGainRule::kOffset: return OffsetGainCode(percent);
  }
  return 0;
}

uint32_t SonyExposureLines(const SonyExposure& e, uint32_t timeUs, uint8_t res, int32_t lineLength) {
  const double clock = e.clocks.count ? e.clocks[res] : e.clockMHz;
  uint64_t n = 0;
  switch (e.rule) {
    case SonyLineRule::kHalfUp:
      n = LinesHalfUp(timeUs, static_cast<uint32_t>(clock), lineLength);
      break;
    case SonyLineRule::kRounded:
      n = ExposureLines(timeUs, clock, lineLength);
      break;
    case SonyLineRule::kAfterOffset:
      n = LinesAfterOffset(timeUs, static_cast<uint32_t>(clock), e.offset[res], lineLength);
      break;
  }
  if (e.linesTimes.count) n *= e.linesTimes[res];
  if (n > 0xFFFFFFFFu) n = 0xFFFFFFFFu;  // kept within 32 bits
  const uint32_t least = e.minLines.count ? e.minLines[res] : 1;
  return n < least ? least : static_cast<uint32_t>(n);
}

SonyLine SonyLineLength(const SonySpeed& sp, uint16_t level, uint8_t res, bool link, bool high,
                        uint32_t windowWidth) {
  const int column = res < sp.columns ? res : sp.columns - 1;
  const bool listed = level < sp.bySpeed.count;
  const SpeedLines& t = listed ? sp.bySpeed[level] : sp.other;
  uint32_t line = link ? (high ? t.linkHigh : t.link)[column] : (high ? t.noLinkHigh : t.noLink)[column];
  if (listed && !link && sp.form == SonyLineForm::kFifthsOfWidth) line = (line * windowWidth / 5) & 0xFFF8;
  const auto length = static_cast<int32_t>(line & 0xFFFF);
  if (res < 32 && (sp.halvedAt >> res & 1)) line >>= 1;
  return {length, static_cast<uint16_t>(line)};
}

}  // namespace vantrel
