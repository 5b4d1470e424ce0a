// The 720 x 540 sensor's exposure at the edges a camera cannot reach
// through its settings: no time and no line length each give one line,
// as do lines past 32 bits (the transcripts cover the ordinary values).
#include <gtest/gtest.h>

#include "models/common/sensor_287a_rows.h"

namespace vantrel {
namespace sensor_287a_rules_test {

TEST(Sensor287aRules, ExposureEdges) {
  constexpr SonySensor kSensor = sensor287a::Base();
  const struct {
    uint32_t micros;
    int32_t line;
    uint32_t shutter, frame;
  } rows[] = {
      {0, 246, 585, 586},       // no lines: one, SHS = 586 - 1
      {1000, 0, 585, 586},      // no line length: one line
      {1000, 246, 285, 586},    // (74000 + 123) / 246 = 301
      {60000000, 1, 585, 586},  // 4.44e9 lines do not fit 32 bits: one line
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.micros << " us at " << r.line);
    const FieldValues v = ExposureValues(kSensor.exposure, r.micros, 0, r.line, 540);
    EXPECT_EQ(v.shutter, r.shutter);
    EXPECT_EQ(v.frame, r.frame);
  }
}

}  // namespace sensor_287a_rules_test
}  // namespace vantrel
