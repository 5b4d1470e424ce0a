// The gain code by bands at each band's top and the gain just past it, with
// the code past the last band, for a short table and the CMOS sensors' own.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "models/cmos/sensor_start_rules.h"

namespace vantrel {
namespace banded_gain_rules_test {

constexpr GainCodeBand kThree[] = {{103, 6}, {107, 7}, {199, 20}};
constexpr GainCodeBand kOne[] = {{150, 3}};

TEST(BandedGainCode, EachBandsTopAndPastTheLast) {
  const struct {
    const GainCodeBand* bands;
    size_t count;
    uint16_t beyond;
    uint32_t percent;
    uint16_t code;
  } cases[] = {
      {kThree, 3, 56, 0, 6},       // below every top: the first band
      {kThree, 3, 56, 100, 6},     // unity
      {kThree, 3, 56, 103, 6},     // the first band's top
      {kThree, 3, 56, 104, 7},     // just past it
      {kThree, 3, 56, 107, 7},     // the second band's top
      {kThree, 3, 56, 108, 20},    // a wide band from its start
      {kThree, 3, 56, 199, 20},    // the last band's top
      {kThree, 3, 56, 200, 56},    // past the last band
      {kThree, 3, 56, 65535, 56},  // the most a 16-bit gain holds
      {kThree, 3, 56, 70000, 56},  // a wider percent is never cut to a band
      {kThree, 2, 56, 108, 56},    // only the bands counted are read
      {kOne, 1, 9, 150, 3},        // one band, its top
      {kOne, 1, 9, 151, 9},        // and past it
      {nullptr, 0, 40, 100, 40},   // no band: the code past them at once
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.percent);
    EXPECT_EQ(c.code, BandedGainCode(c.percent, c.bands, c.count, c.beyond));
  }
  EXPECT_EQ(7, BandedGainCode(105, kThree, 56));  // the table's own count
  EXPECT_EQ(56, BandedGainCode(200, kThree, 56));
}

}  // namespace banded_gain_rules_test
}  // namespace vantrel
