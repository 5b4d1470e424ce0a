// The simulated boards whose early FPGA versions end a frame in a 20-byte
// tail: below the version the frame is its samples and 20 bytes without a
// frame number; from it the 68-byte trailer with frame number and ticks.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "vantrel_sim.h"

namespace vantrel::test {
namespace short_tail_test {

TEST(ShortTailBoards, TheVersionChoosesTailOrTrailer) {
  const struct {
    uint16_t version;
    uint32_t tail;
  } cases[] = {{0x02FF, 20}, {0x0300, 68}, {0x0420, 68}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    VsimConfig config;
    vsim_default_config(0x124D, &config);
    config.versionRegister = 0xFEFF;
    config.versionWord = c.version;
    config.trailerBytes = 68;
    config.shortTailBelowVersion = 0x0300;
    const int id = vsim_add(&config);
    ASSERT_GT(id, 0);
    const uint32_t bytes = vsim_frame_bytes(id);
    EXPECT_EQ(uint32_t{config.width} * config.height + c.tail, bytes);
    std::vector<uint8_t> frame(bytes);
    ASSERT_EQ(0, vsim_render_frame(id, 7, frame.data(), bytes) < 0 ? 1 : 0);
    uint32_t number = 0;
    std::memcpy(&number, frame.data() + bytes - 20, 4);
    EXPECT_EQ(c.tail == 68, number == 7u);
    vsim_unplug(id);
  }
}

}  // namespace short_tail_test
}  // namespace vantrel::test
