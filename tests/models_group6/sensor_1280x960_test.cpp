// The 1280 x 960 sensor's line rule at its edges, as a table from its
// documentation (the transcripts cover the usual lines): the width's
// quarter or scaled share, the full frame's least line of 360 and the
// rounding down to fours, the doubling at high bit depth where it applies.
#include <gtest/gtest.h>

#include "models/group06/e3cmos01230kpa.h"

namespace vantrel {
namespace sensor_1280x960_test {

TEST(Sensor1280x960Rules, LineEdges) {
  const auto& r1 = group06::e3cmos01230kpa::kSensor.lines;
  const auto& r2 = group06::e3cmos01230kpa::kSensorR2.lines;
  const struct {
    const sensor1280x960::LineTable* t;
    bool usb2;
    uint8_t mode;
    bool binning;
    uint16_t speed, width;
    bool high;
    uint32_t line;
  } rows[] = {
      {&r1, false, 0, false, 2, 1280, false, 408},  // 320 + 88
      {&r1, false, 0, false, 2, 1024, false, 360},  // 256 + 88 = 344, raised to 360
      {&r1, false, 0, false, 2, 1108, true, 364},   // 277 + 88 = 365, in fours; no doubling on USB 3
      {&r1, true, 0, false, 1, 1280, false, 1252},  // trunc(883.2 + 372) = 1255, in fours
      {&r1, true, 0, false, 2, 1280, true, 1920},   // trunc(588.8 + 372) x 2
      {&r1, true, 1, false, 0, 640, true, 1728},    // skipping: 864 x 2
      {&r1, true, 1, true, 0, 640, true, 432},      // binning: never doubled
      {&r1, false, 1, true, 2, 640, false, 180},    // below 360 outside the full frame
      {&r1, false, 0, false, 7, 1280, false, 408},  // speeds above 2 as 2
      {&r2, false, 0, false, 2, 1280, false, 492},  // 320 + 174 = 494, in fours
      {&r2, true, 0, true, 0, 1280, true, 8400},    // 4200 x 2
      {&r2, true, 1, true, 2, 640, false, 960},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "usb2 " << r.usb2 << ", mode " << int{r.mode} << ", binning " << r.binning
                                    << ", speed " << r.speed << ", width " << r.width << ", high " << r.high);
    EXPECT_EQ(sensor1280x960::LineOf(*r.t, r.usb2, r.mode, r.binning, r.speed, r.width, r.high), r.line);
  }
}

}  // namespace sensor_1280x960_test
}  // namespace vantrel
