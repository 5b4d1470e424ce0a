// The gain code by bands at each band's top and the gain just past it, with
// the code past the last band, for a short table and the CMOS sensors' own.
#include <gtest/gtest.h>

#include <cstdint>

#include "models/cmos/sensor_start_rules.h"

namespace vantrel {
namespace banded_gain_rules_test {

constexpr GainCodeBand kThree[] = {{103, 6}, {107, 7}, {199, 20}};
constexpr GainCodeBands kShort = CodeBands(kThree, 56);
constexpr GainCodeBand kOne[] = {{150, 3}};
constexpr GainCodeBands kSingle = CodeBands(kOne, 9);
constexpr GainCodeBands kNone = {nullptr, 0, 40};

TEST(BandedGainCode, EachBandsTopAndPastTheLast) {
  const struct {
    const GainCodeBands& bands;
    uint32_t percent;
    uint16_t code;
  } cases[] = {
      {kShort, 0, 6},       // below every top: the first band
      {kShort, 100, 6},     // unity
      {kShort, 103, 6},     // the first band's top
      {kShort, 104, 7},     // just past it
      {kShort, 107, 7},     // the second band's top
      {kShort, 108, 20},    // a wide band from its start
      {kShort, 199, 20},    // the last band's top
      {kShort, 200, 56},    // past the last band
      {kShort, 65535, 56},  // the most a 16-bit gain holds
      {kShort, 70000, 56},  // a wider percent is never cut to a band
      {kSingle, 150, 3},    // one band, its top
      {kSingle, 151, 9},    // and past it
      {kNone, 100, 40},     // no band: the code past them at once
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.percent);
    EXPECT_EQ(c.code, BandedGainCode(c.percent, c.bands));
  }
}

}  // namespace banded_gain_rules_test
}  // namespace vantrel
