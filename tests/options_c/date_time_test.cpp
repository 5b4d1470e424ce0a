// UTC instants broken into the calendar record that timed triggers take.
#include <gtest/gtest.h>

#include <cstdint>

#include "device/date_time.h"

namespace vantrel {
namespace {

// Compares all nine fields, so an error in the nanosecond alone already fails a table case.
bool operator==(const DateTime& a, const DateTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
         a.second == b.second && a.millisecond == b.millisecond && a.microsecond == b.microsecond &&
         a.nanosecond == b.nanosecond;
}

// The ns value counts from 1970 in UTC, while the expected year is the full calendar year.
struct Instant {
  uint64_t ns;
  DateTime expected;
};

TEST(UtcToDateTime, KnownInstantsAndLeapYears) {
  // Sub-second fields hold remainders, not running totals: the trailing digits 789012345 become
  // 789 ms, 12 us and 345 ns.
  const Instant cases[] = {
      {kDeviceEpochNs, {2000, 1, 1, 0, 0, 0, 0, 0, 0}},
      {1709210096789012345ull, {2024, 2, 29, 12, 34, 56, 789, 12, 345}},
      {1704067200000000001ull, {2024, 1, 1, 0, 0, 0, 0, 0, 1}},
      // 2000 is a leap year (divisible by 400), 2100 is not (by 100 only).
      {951868799999999999ull, {2000, 2, 29, 23, 59, 59, 999, 999, 999}},
      {951868800000000000ull, {2000, 3, 1, 0, 0, 0, 0, 0, 0}},
      {4107542399000000000ull, {2100, 2, 28, 23, 59, 59, 0, 0, 0}},
      {4107542400000000000ull, {2100, 3, 1, 0, 0, 0, 0, 0, 0}},
      // The latest 64-bit instant.
      {UINT64_MAX, {2554, 7, 21, 23, 34, 33, 709, 551, 615}},
  };
  for (const Instant& c : cases) {
    DateTime out{};
    ASSERT_TRUE(UtcToDateTime(c.ns, &out)) << c.ns;
    EXPECT_TRUE(out == c.expected) << c.ns << " gave " << out.year << "-" << out.month << "-" << out.day << " "
                                   << out.hour << ":" << out.minute << ":" << out.second;
  }
}

// Every day of a whole 400-year cycle, against a plain day-by-day calendar.
TEST(UtcToDateTime, EveryDayOfAFourHundredYearCycle) {
  auto leap = [](unsigned y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; };
  const unsigned lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  unsigned year = 2000, month = 1, day = 1;
  constexpr uint64_t kDayNs = 86400ull * 1000000000ull;
  // 400 years hold 400 * 365 + 97 leap days = 146097 days.
  for (uint64_t n = 0; n < 146097; ++n) {
    DateTime out{};
    // Noon keeps each sample half a day from either midnight, so the hour must read 12 on every
    // day.
    ASSERT_TRUE(UtcToDateTime(kDeviceEpochNs + n * kDayNs + 43200ull * 1000000000ull, &out));
    ASSERT_TRUE(out.year == year && out.month == month && out.day == day && out.hour == 12)
        << "day " << n << ": " << out.year << "-" << out.month << "-" << out.day << ", expected " << year << "-"
        << month << "-" << day;
    const unsigned length = lengths[month - 1] + (month == 2 && leap(year) ? 1 : 0);
    // The reference calendar steps only after the comparison, so day n is checked against the date
    // n days after 2000-01-01.
    if (++day > length) {
      day = 1;
      if (++month > 12) {
        month = 1;
        ++year;
      }
    }
  }
  // The last step carries 2399-12-31 into the next year, which confirms that the loop covered
  // exactly one cycle.
  EXPECT_EQ(2400u, year);
}

TEST(UtcToDateTime, RefusesInstantsBeforeTheDeviceEpoch) {
  // Distinct non-zero fields make any write to the output visible when the call refuses. The last
  // instant tried is one nanosecond short of the first accepted one.
  const DateTime untouched = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  for (uint64_t ns : {uint64_t{0}, uint64_t{1}, kDeviceEpochNs - 1}) {
    DateTime out = untouched;
    EXPECT_FALSE(UtcToDateTime(ns, &out)) << ns;
    EXPECT_TRUE(out == untouched) << ns;
  }
}

}  // namespace
}  // namespace vantrel
