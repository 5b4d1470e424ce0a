// The simulated boards of the cooled small-format pair pace their frames
// by the sensor's own line and frame length at 74.25 MHz: the 720 x 540
// sensor counts its frame length in 20 bits of its three registers, the
// 800 x 620 one in all 24.
#include <gtest/gtest.h>

#include "vantrel_sim.h"

namespace vantrel::test {
namespace atr3cmos00390kma_00500kma_frames_test {

TEST(CooledSmallBoards, FrameLengthBitsPaceTheFrames) {
  const struct {
    uint16_t product;
    uint8_t line[2];
    uint64_t lines;  // of the frame-length bytes 0x34, 0x12, 0xF5
  } cases[] = {{0x139D, {0xC0, 0x05}, 0x051234}, {0x139E, {0xC0, 0x05}, 0x051234}, {0x139F, {0xC0, 0x05}, 0xF51234}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.product);
    VsimConfig config;
    vsim_default_config(c.product, &config);
    config.width = 64;
    config.height = 8;
    const int id = vsim_add(&config);
    ASSERT_GT(id, 0);
    const uint8_t frame[3] = {0x34, 0x12, 0xF5};
    for (uint16_t i = 0; i < 2; ++i)
      ASSERT_EQ(1, vsim_set_register(id, static_cast<uint16_t>(config.lineLengthRegister + i), c.line[i]));
    for (uint16_t i = 0; i < 3; ++i)
      ASSERT_EQ(1, vsim_set_register(id, static_cast<uint16_t>(config.frameLengthRegisters[0] + i), frame[i]));
    // 1472 clocks a line of 74.25 MHz.
    EXPECT_EQ(c.lines * 1472 * 1000 / 74250, vsim_frame_time_us(id));
    vsim_unplug(id);
  }
}

}  // namespace atr3cmos00390kma_00500kma_frames_test
}  // namespace vantrel::test
