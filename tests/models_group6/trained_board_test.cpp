// The second-revision board's cameras where their board differs from the
// simulator's usual one: a link that never trains, and the board versions
// that raise the clocks, lengthen the trailer and add capabilities. Waits
// run on the simulator's clock.
#include <gtest/gtest.h>

#include <vector>

#include "device/front_buffer.h"
#include "models_group6/register_writes.h"
#include "support/cmos_camera.h"

namespace vantrel::test {
namespace trained_board_test {

constexpr uint16_t kKma = 0x12AF, kRow = 0x12D6, kKmc = 0x12F4;
constexpr HRESULT kTimeout = static_cast<HRESULT>(0x8007001Fu);

void NeverTrains(VsimConfig& c) { c.trainAttempts = VSIM_TRAIN_NEVER; }

// Ten attempts, then the start fails with the time-out and the stream never
// starts; the boards with a retry strobe send it after attempts 1 to 8.
TEST(TrainedBoard, TrainingThatNeverSucceedsFailsTheStart) {
  const struct {
    uint16_t product;
    size_t strobes, retries;
    uint16_t strobe;
  } cases[] = {{kRow, 10, 0, 0}, {kKmc, 18, 8, 1}, {0x12FE, 18, 8, 1}, {0x12FC, 18, 8, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "product 0x" << c.product);
    CmosCamera cam(c.product, NeverTrains);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 1));
    cam.Clear();
    EXPECT_EQ(kTimeout, cam.Api()->StartCamera(1));
    uint16_t last = 0xFFFF;
    EXPECT_EQ(c.strobes, WritesOf(cam, 0x7000, &last));
    EXPECT_EQ(c.strobe, last);
    EXPECT_EQ(c.retries, WritesOf(cam, 0x6400));
    EXPECT_EQ(0u, WritesOf(cam, 0x7200));
    EXPECT_EQ(0u, WritesOf(cam, 0xEE00));
  }
}

struct Frame {
  explicit Frame(uint32_t bytes) : memory(bytes + 4096) {
    buffer.buffer = buffer.data = memory.data();
    buffer.size = static_cast<uint32_t>(memory.size());
    buffer.pixelFormat = 0;  // RAW8
  }
  std::vector<uint8_t> memory;
  FrontBuffer buffer{};
};

uint16_t g_version = 0;
void Version(VsimConfig& c) {
  c.boardVersion = g_version;
  c.unpaced = 1;
}

// Two 1024 x 1024 frames read: the second's trailer of `trailer` bytes, its
// frame number, and its time stamp of ticks at `tickMHz`.
void ExpectTrailerRead(CmosCamera& cam, uint32_t trailer, double tickMHz) {
  Frame frame(1024 * 1024 * 2 + 2140);
  ASSERT_EQ(1, cam.Pl().ReadFrame(&frame.buffer, 1024, 1024, nullptr));
  ASSERT_EQ(1, cam.Pl().ReadFrame(&frame.buffer, 1024, 1024, nullptr));
  EXPECT_EQ(trailer, frame.buffer.trailerBytes);
  const FrameInfo& info = frame.buffer.info;
  EXPECT_NE(0u, info.flag & kInfoSeq);
  EXPECT_EQ(static_cast<uint64_t>(info.seq * 1000000.0 / tickMHz), info.timestamp);
}

// By the version word read at open: the clocks (the exposure's lines at
// speed 0, E = 1000: 10,000 us is 160 lines at 25 MHz, 321 at 50), the
// trailer the frame read takes (whose ticks count at twice the clock) and
// the capability word.
TEST(TrainedBoard, TheVersionWordChoosesClocksTrailerAndCapabilities) {
  const struct {
    uint16_t product, version;
    uint32_t lines, trailer, caps;
  } cases[] = {
      {kRow, 1023, 160, 68, 0},
      {kRow, 1070, 160, 68, 0x30000003},
      {kRow, 1071, 321, 68, 0x30000003},
      {kRow, 1279, 321, 68, 0x30000003},
      {kRow, 1280, 160, 68, 0x30000023},
      {kRow, 1535, 160, 68, 0x30000023},
      {kRow, 1536, 160, 2140, 0x30000023},
      {kKma, 1536, 160, 2132, 0x30000023},
      {kKmc, 511, 160, 68, 0x30000003},
      {kKmc, 512, 321, 68, 0x30000003},
      {kKmc, 1536, 321, 68, 0x30000003},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "product 0x" << c.product << std::dec << ", version " << c.version);
    g_version = c.version;
    CmosCamera cam(c.product, Version);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 1));
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(1));
    EXPECT_EQ(c.caps, cam.Dev().GetCaps());
    ASSERT_EQ(S_OK, cam.Dev().SetSpeed(0));
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Dev().SetExpoTime(10000));
    uint16_t lines = 0;
    WritesOf(cam, 0x7600, &lines);
    EXPECT_EQ(c.lines, lines);
    ExpectTrailerRead(cam, c.trailer, c.lines == 321 ? 100.0 : 50.0);  // ticks at twice the board clock
    cam.Api()->StopCamera();
  }
}

// The second form meters the level range itself: of the area a of the
// metered rectangle trunc(a x 0.006) and the rest, in the level range's
// list as the low and high halves of its 64-bit value (the rest above);
// the other models send zeros there.
TEST(TrainedBoard, LevelRangeCountsOfTheMeteredArea) {
  const struct {
    uint16_t product;
    RECT rect;
    uint32_t first, second;
  } cases[] = {
      {kRow, {0, 0, 2048, 2048}, 25165, 4194304 - 25165},  // 25165.824
      {kRow, {0, 0, 0, 0}, 25165, 4194304 - 25165},        // the whole resolution
      {kRow, {8, 4, 272, 36}, 50, 8448 - 50},              // 264 x 32: 50.688
      {kKmc, {0, 0, 2048, 2048}, 0, 0},
      {0x12FE, {8, 4, 272, 36}, 50, 8448 - 50},  // the 44 frames-per-second boards meter it too
      {0x12FC, {0, 0, 2048, 2048}, 25165, 4194304 - 25165},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "product 0x" << c.product << std::dec << ", " << c.rect.right);
    CmosCamera cam(c.product);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 0));
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
    cam.Clear();
    const uint16_t low[4] = {}, high[4] = {};
    ASSERT_EQ(S_OK, cam.Dev().bWriteLevelRange(1, &c.rect, low, high));
    uint16_t v[4] = {};
    const uint16_t regs[4] = {0x4400, 0x4200, 0x4800, 0x4600};
    for (int i = 0; i < 4; ++i) WritesOf(cam, regs[i], &v[i]);
    EXPECT_EQ(c.first, uint32_t{v[0]} << 16 | v[1]);
    EXPECT_EQ(c.second, uint32_t{v[2]} << 16 | v[3]);
    cam.Api()->StopCamera();
  }
}

// The 44 frames-per-second boards read a 2140-byte trailer on every version
// word, their ticks at 100 MHz (MTR3CMOS04190KMD) or 50 MHz
// (MTR3CMOS04190KME) whatever the board clock.
TEST(TrainedBoard, The44FpsBoardsTrailerOnEveryVersion) {
  constexpr uint16_t kKmd = 0x12FE, kKme = 0x12FC;
  const struct {
    uint16_t product, version;
    double tickMHz;
  } cases[] = {{kKmd, 1024, 100.0}, {kKmd, 1536, 100.0}, {kKme, 512, 50.0}, {kKme, 1536, 50.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "product 0x" << c.product << std::dec << ", version " << c.version);
    g_version = c.version;
    CmosCamera cam(c.product, Version);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 1));
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(1));
    EXPECT_EQ(0x30000023u, cam.Dev().GetCaps());
    ExpectTrailerRead(cam, 2140, c.tickMHz);
    cam.Api()->StopCamera();
  }
}

}  // namespace trained_board_test
}  // namespace vantrel::test
