// The boards that fire triggers at calendar dates (VsimConfig::
// timedTriggerBase): an entry's date, written field by field, is taken when
// its microsecond arrives and kept on the simulator's clock; while the
// timed triggers are on and the I/O unit waits for a trigger, each entry
// whose date has come fires once.
#include "device.h"

namespace vsim {
namespace {

// The date's fields from the base register on, the index and the switch.
enum : uint16_t { kHour, kMinute, kSecond, kMilli, kMicro, kDay, kMonth, kYear, kCount, kIndex, kOn = 0x10 };

// 2026-12-17 12:00:00 UTC, the calendar's start, in microseconds since 1970.
constexpr uint64_t kCalendarStartUs = 1797508800ull * 1000000u;

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, uint32_t m, uint32_t d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<uint32_t>(y - era * 400);
  const uint32_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const uint32_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

uint16_t Field(const Device& d, uint16_t field) {
  return d.registers[static_cast<uint16_t>(d.config.timedTriggerBase + field)];
}

}  // namespace

void TimedTriggerWritten(Device& d, uint16_t reg) {
  const uint16_t base = d.config.timedTriggerBase;
  if (!base || reg != base + kMicro) return;
  const uint32_t entry = Field(d, kIndex) % TimedTriggers::kEntries;
  TimedTriggers& t = d.timed;
  bool zero = true;
  for (uint16_t f = kHour; f <= kYear; ++f) zero = zero && Field(d, f) == 0;
  t.armed[entry] = !zero && Field(d, kMonth) >= 1 && Field(d, kMonth) <= 12;
  if (!t.armed[entry]) return;
  const int64_t days = DaysFromCivil(2000 + Field(d, kYear), Field(d, kMonth), Field(d, kDay));
  const int64_t seconds = days * 86400 + Field(d, kHour) * 3600 + Field(d, kMinute) * 60 + Field(d, kSecond);
  const int64_t us = seconds * 1000000 + Field(d, kMilli) * 1000 + Field(d, kMicro);
  const int64_t after = us - static_cast<int64_t>(kCalendarStartUs);
  t.dueUs[entry] = t.calendarStartUs + (after > 0 ? static_cast<uint64_t>(after) : 0);
  d.changed.notify_all();
}

bool TimedTriggersFire(Device& d) {
  const uint16_t base = d.config.timedTriggerBase;
  if (!base || Field(d, kOn) == 0) return false;
  TimedTriggers& t = d.timed;
  const uint64_t now = NowUs();
  bool pending = false;
  for (uint32_t i = 0; i < TimedTriggers::kEntries; ++i) {
    if (!t.armed[i]) continue;
    if (t.dueUs[i] > now) {
      pending = true;
      continue;
    }
    t.armed[i] = false;
    IoRelease(d);
  }
  return pending;
}

}  // namespace vsim
