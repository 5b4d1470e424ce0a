// UTC instants as calendar records (proleptic Gregorian calendar, no leap
// seconds, as UTC clocks count).
#include "device/date_time.h"

namespace vantrel {
namespace {

constexpr uint64_t kNsPerSecond = 1000000000ull;
constexpr uint64_t kSecondsPerDay = 86400;

struct CivilDate {
  uint32_t year, month, day;
};

// The date `days` after 1970-01-01 (days are never negative here). Counts in
// 400-year eras starting on 0000-03-01, so the leap day ends a year.
CivilDate DateOfDay(uint64_t days) {
  const uint64_t z = days + 719468;
  const uint64_t era = z / 146097;
  const uint64_t dayOfEra = z - era * 146097;
  const uint64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const uint64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const uint64_t monthIndex = (5 * dayOfYear + 2) / 153;  // 0 = March
  const uint32_t day = static_cast<uint32_t>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
  const uint32_t month = static_cast<uint32_t>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
  const uint64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  return {static_cast<uint32_t>(year), month, day};
}

}  // namespace

bool UtcToDateTime(uint64_t ns, DateTime* out) {
  if (ns < kDeviceEpochNs) return false;
  const uint64_t seconds = ns / kNsPerSecond;
  const uint32_t fraction = static_cast<uint32_t>(ns % kNsPerSecond);
  const uint32_t secondOfDay = static_cast<uint32_t>(seconds % kSecondsPerDay);
  const CivilDate date = DateOfDay(seconds / kSecondsPerDay);
  // The latest 64-bit instant falls in 2554, so every field fits 16 bits.
  *out = {static_cast<uint16_t>(date.year),
          static_cast<uint16_t>(date.month),
          static_cast<uint16_t>(date.day),
          static_cast<uint16_t>(secondOfDay / 3600),
          static_cast<uint16_t>(secondOfDay / 60 % 60),
          static_cast<uint16_t>(secondOfDay % 60),
          static_cast<uint16_t>(fraction / 1000000),
          static_cast<uint16_t>(fraction / 1000 % 1000),
          static_cast<uint16_t>(fraction % 1000)};
  return true;
}

}  // namespace vantrel
