// MTR3CMOS03150KMC on both simulated board generations: the binned frame
// streams with the tail of the board's version word (60 bytes from 0x0500 to
// 0x0FFF, else 4), the open accepts either chip identifier and gives up on
// any other after 2 s of the simulator's clock, and the newer board's
// sensor count reads as its temperature.
#include <gtest/gtest.h>

#include "support/cmos_camera.h"
#include "support/frame_counts.h"

namespace vantrel::test {
namespace mtr3cmos03150kmc_frames_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kRow = 0x1174;

// The next simulated board's version word and chip identifier (0: its own).
uint16_t g_version = 0, g_chip = 0;
void Board(VsimConfig& c) {
  if (g_version) c.versionWord = g_version;
  if (g_chip) c.chipId = g_chip;
}

TEST(Mtr3cmos03150kmcBoards, TheBinnedFrameStreamsWithEachGenerationsTail) {
  const struct {
    uint16_t version;
    uint32_t tail;
  } cases[] = {{0x0400, 4}, {0x0500, 60}, {0x0FFF, 60}, {0x1000, 4}};
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << k.version);
    g_version = k.version;
    g_chip = 0;
    CmosCamera cam(kRow, Board);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 1));
    Counts c;
    ASSERT_EQ(S_OK,
              cam.Api()->Start(nullptr, nullptr, OnFrame, nullptr, nullptr, &c, OnEvent, nullptr, &c, nullptr, 0));
    EXPECT_TRUE(Eventually([&] { return c.frames.load() >= 2; }));
    EXPECT_EQ(1024u * 768u + k.tail, vsim_frame_bytes(cam.id));
    cam.Api()->Stop();
    EXPECT_EQ(0u, c.errors.load());
    EXPECT_EQ(0u, cam.Impl()->grabErr);
  }
  g_version = 0;
}

TEST(Mtr3cmos03150kmcBoards, EitherChipIdentifierOpensAndAnyOtherTimesOut) {
  const struct {
    uint16_t chip;
    HRESULT open;
  } cases[] = {{0x264A, S_OK}, {0x264B, S_OK}, {0x264C, static_cast<HRESULT>(0x8007001Fu)}};
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << k.chip);
    g_chip = k.chip;
    const uint64_t virtualStart = vsim_clock_us();
    CmosCamera cam(kRow, Board);
    ASSERT_NE(nullptr, cam.handle);
    EXPECT_EQ(k.open, cam.Impl()->EnsureOpen());
    if (k.open != S_OK) {
      EXPECT_GE(vsim_clock_us() - virtualStart, 2000000u);
    }
  }
  g_chip = 0;
}

// The count 728 at 0x121E/0x121F: (246.312 - 728 x 0.304) x 10 = 250.
TEST(Mtr3cmos03150kmcBoards, TheNewerBoardsSensorCountIsItsTemperature) {
  CmosCamera cam(kRow);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  int16_t tenths = 0;
  ASSERT_EQ(S_OK, cam.Dev().GetTemperature(&tenths));
  EXPECT_NEAR(250, tenths, 1);
}

}  // namespace mtr3cmos03150kmc_frames_test
}  // namespace vantrel::test
