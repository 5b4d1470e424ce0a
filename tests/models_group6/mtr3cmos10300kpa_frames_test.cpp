// The simulated boards of the uncooled colour 3704 x 2808 camera: a board
// whose version word lies from 0x0300 to 0x0FFF ends each frame in its
// revision's trailer with the frame number (4 bytes before the end on the
// first revision's 60 bytes, 20 before it on the second's 68); older and
// newer boards send 52 bytes without one.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "vantrel_sim.h"

namespace vantrel::test {
namespace mtr3cmos10300kpa_frames_test {

TEST(Colour10300Boards, TheVersionWordChoosesTheTrailer) {
  const struct {
    uint16_t product, version;
    uint32_t trailer, numberBack;
  } cases[] = {{0x1330, 0x02FF, 52, 0},  {0x1330, 0x0300, 60, 4}, {0x1330, 0x0FFF, 60, 4},
               {0x1330, 0x1000, 52, 0},  {0x13C1, 0x02FF, 52, 0}, {0x13C1, 0x0300, 68, 20},
               {0x13C1, 0x0FFF, 68, 20}, {0x13C1, 0x1000, 52, 0}, {0x13C2, 0x0400, 68, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.product << " at " << c.version);
    VsimConfig config;
    vsim_default_config(c.product, &config);
    EXPECT_EQ(0xFEFF, config.versionRegister);
    config.versionWord = c.version;
    config.width = 64;
    config.height = 8;
    const int id = vsim_add(&config);
    ASSERT_GT(id, 0);
    const uint32_t bytes = vsim_frame_bytes(id);
    EXPECT_EQ(uint32_t{config.width} * config.height + c.trailer, bytes);
    std::vector<uint8_t> frame(bytes);
    ASSERT_EQ(0, vsim_render_frame(id, 7, frame.data(), bytes) < 0 ? 1 : 0);
    if (c.numberBack) {
      uint32_t number = 0;
      std::memcpy(&number, frame.data() + bytes - c.numberBack, 4);
      EXPECT_EQ(7u, number);
    }
    vsim_unplug(id);
  }
}

}  // namespace mtr3cmos10300kpa_frames_test
}  // namespace vantrel::test
