// The chip-0x4040 board's frame-rate limit as a table: factor x (height +
// 17) / (window + 17) x bandwidth / 100, the heights halved where the
// readout counts them so, 0xFFFE from a product of 6,553,500 on.
#include <gtest/gtest.h>

#include "models/common/board_4040.h"

namespace vantrel::test {
namespace board_4040_rules_test {

TEST(Board4040Rules, MaxFrameRate) {
  const struct {
    uint32_t height, window, factor;
    bool halved;
    uint32_t bandwidth, rate;
  } rows[] = {
      {4096, 4096, 100, false, 100, 100},                                      // 411,300 / 4113 = 100
      {4096, 4096, 200, false, 100, 200}, {4096, 1000, 100, false, 100, 404},  // 411,300 / 1017 = 404
      {4096, 1000, 100, false, 50, 202},                                       // 404 x 50 = 20,200
      {2048, 2048, 800, true, 100, 800},                                       // 1041 x 800 / 1041
      {2048, 200, 800, true, 100, 7117},                                       // 832,800 / 117 = 7117
      {0, 0, 65534, false, 100, 65534},                                        // 6,553,400: still a rate
      {0, 0, 65535, false, 100, 0xFFFE},                                       // 6,553,500: the limit's ceiling
      {2048, 16, 800, true, 255, 0xFFFE},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(r.rate, board4040::MaxFrameRate(r.height, r.window, r.factor, r.halved, r.bandwidth))
        << r.height << " " << r.window << " " << r.factor << " " << r.bandwidth;
  }
}

}  // namespace board_4040_rules_test
}  // namespace vantrel::test
