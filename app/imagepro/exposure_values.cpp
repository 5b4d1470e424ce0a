/*
 * Splits microsecond counts into hours down to microseconds, writes them as text in three styles,
 * and rounds or converts exposure times. The text functions all start from splitMicroseconds and
 * differ in when they show fractions and leave out zero parts. Nothing is shared between calls.
 */
#include "imagepro/exposure_values.h"

#include <cmath>

namespace {
constexpr uint64_t kUsPerHour = 3600000000ull;
}

TimeParts splitMicroseconds(uint64_t microseconds) {
  TimeParts p;
  p.hours = uint32_t(microseconds / kUsPerHour);
  // A remainder below 3,600,000,000 still fits 32 bits. For example, 3,725,250,000 gives 1 hour
  // and a rest of 125,250,000, which becomes 2 minutes, 5 seconds and 250 milliseconds.
  uint32_t rest = uint32_t(microseconds % kUsPerHour);
  p.minutes = rest / 60000000u;
  rest %= 60000000u;
  p.seconds = rest / 1000000u;
  rest %= 1000000u;
  p.milliseconds = rest / 1000u;
  p.microseconds = rest % 1000u;
  return p;
}

QString exposureTimeText(uint64_t microseconds) {
  const TimeParts p = splitMicroseconds(microseconds);
  if (p.hours > 0)
    return QString::asprintf("%.2uh%.2um%.2us%.2fms", p.hours, p.minutes, p.seconds, double(p.milliseconds));
  if (p.minutes > 0) return QString::asprintf("%.2um%.2us%.2fms", p.minutes, p.seconds, double(p.milliseconds));
  // Seconds are folded into the milliseconds here: 1,234,567 gives "1234.57ms".
  return QString::asprintf("%.2fms", p.seconds * 1000.0 + p.milliseconds + p.microseconds / 1000.0);
}

QString limitTimeText(uint64_t microseconds) {
  const TimeParts p = splitMicroseconds(microseconds);
  const double e = p.milliseconds + p.microseconds / 1000.0;
  // Whole when nothing follows the milliseconds; a fraction below 1 ms is
  // never whole.
  const float ef = float(e);
  // Requiring a floor of at least 1 also keeps fmod from dividing by zero. 5.0 leaves no remainder
  // and is whole; 1.5 leaves 0.5 and is not.
  const bool whole =
      (p.milliseconds == 0 && p.microseconds == 0) || (std::floor(ef) >= 1.0f && std::fmod(ef, std::floor(ef)) == 0.0f);
  if (p.hours) return QString::asprintf("%.2uh%.2um%.2us%.2ums", p.hours, p.minutes, p.seconds, p.milliseconds);
  if (p.minutes) return QString::asprintf("%.2um%.2us%.2ums", p.minutes, p.seconds, p.milliseconds);
  if (p.seconds)
    return whole ? QString::asprintf("%.2us%.2ums", p.seconds, p.milliseconds)
                 : QString::asprintf("%.2us%.2fms", p.seconds, e);
  return whole ? QString::asprintf("%.2ums", p.milliseconds) : QString::asprintf("%.2fms", e);
}

QString compactTimeText(uint64_t microseconds, const QString& microUnit) {
  const TimeParts p = splitMicroseconds(microseconds);
  QString text;
  const struct {
    uint32_t n;
    const char* unit;
  } parts[] = {{p.hours, "h"}, {p.minutes, "m"}, {p.seconds, "s"}, {p.milliseconds, "ms"}};
  // Zero parts drop out in the middle too: 3,600,005,000 gives "1h5ms".
  for (const auto& part : parts)
    if (part.n) text += QString::number(part.n) + part.unit;
  if (p.microseconds) text += QString::number(p.microseconds) + microUnit;
  return text;
}

uint32_t roundExposureTime(int64_t t, int32_t step, int64_t minimum, int64_t top) {
  const int64_t s = step < 1 ? 1 : step;
  // Half a step is added, then the remainder cut off: with a step of 10000, 24000 becomes 29000
  // and then 20000, while 25000 becomes 30000.
  const int64_t d = int64_t(double(s) * 0.5 + double(t));
  int64_t r = d - d % s;
  if (r < minimum) r += s;
  // Tested last, so top takes precedence over minimum when no multiple lies between them.
  if (r > top) r -= s;
  return r < 0 ? 0u : uint32_t(r);
}

int32_t exposureStepMicroseconds(float milliseconds) {
  const float us = milliseconds * 1000.0f;
  return us < 1.0f ? 1 : int32_t(us);
}

uint64_t partsToMicroseconds(int hours, int minutes, int seconds, double milliseconds) {
  // Widening before multiplying avoids int overflow. The parts must not be negative, as the casts
  // would wrap.
  const uint64_t whole = ((uint64_t(hours) * 60 + uint64_t(minutes)) * 60 + uint64_t(seconds)) * 1000000ull;
  // The field holds hundredths of a millisecond: rounding to the microsecond
  // keeps 0.29 ms from becoming 289 µs through its binary fraction.
  return whole + uint64_t(std::llround(milliseconds * 1000.0));
}

// An input of 1 gives log2 of about -19.9, cut to -19.
int exposureToLog2(int microseconds) { return int(std::trunc(std::log2(float(qMax(microseconds, 1)) / 1000000.0f))); }

int log2ToExposure(int power) {
  // Power 11 gives 2,048,000,000, the last to fit an int; powers below -19 come out as 0.
  const double v = std::ldexp(1000000.0, qBound(-40, power, 11));
  return int(v);
}
