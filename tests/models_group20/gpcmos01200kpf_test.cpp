// GPCMOS01200KPF (0x1005) on the simulated board beside its transcript: a
// sensor that never shows its identifier (0x57, 0x00 at 0x3382) is read
// five times 20 ms apart and the start goes on after the fifth miss's 20 ms;
// guide pulses are counted in half milliseconds, 30 to a unit of the value,
// the rest in the index.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "host/types.h"
#include "nerilux.h"
#include "support/cmos_camera.h"

namespace vantrel::test {
namespace gpcmos01200kpf_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kPf = 0x1005;

void SilentSensor(VsimConfig& c) { c.chipId = 0x0BAD; }

TEST(Gpcmos01200kpf, SilentSensorIsReadFiveTimesAndTheStartGoesOn) {
  CmosCamera cam(kPf, SilentSensor);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  std::vector<uint64_t> reads;
  uint64_t reset = 0;
  for (const VsimRecord& r : cam.Records()) {
    if (r.kind == VSIM_RECORD_CONTROL && r.request == 0x0A && r.index == 0x3382) reads.push_back(r.timeUs);
    if (r.kind == VSIM_RECORD_REGISTER && r.request == 0x0B && r.index == 0x3003 && !reset) reset = r.timeUs;
  }
  ASSERT_EQ(5u, reads.size());
  for (size_t i = 1; i < reads.size(); ++i) EXPECT_GE(reads[i] - reads[i - 1], 20000u) << i;
  EXPECT_GE(reset - reads.back(), 20000u);
}

TEST(Gpcmos01200kpf, GuidePulseCountsHalfMilliseconds) {
  CmosCamera cam(kPf);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  const struct {
    uint32_t direction, ms;
    uint8_t request;
    uint16_t value, index;
  } cases[] = {
      {0, 45, 0x82, 3, 0},    // 90 = 3 x 30
      {3, 100, 0x85, 6, 20},  // 200 = 6 x 30 + 20
      {1, 7, 0x83, 0, 14},    // below one unit
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ms);
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Dev().ST4PlusGuide(c.direction, c.ms));
    int seen = 0;
    for (const VsimRecord& r : cam.Records()) {
      if (r.kind != VSIM_RECORD_CONTROL || r.request < 0x82 || r.request > 0x85) continue;
      ++seen;
      EXPECT_EQ(c.request, r.request);
      EXPECT_EQ(c.value, r.value);
      EXPECT_EQ(c.index, r.index);
    }
    EXPECT_EQ(1, seen);
  }
}

// A CMOS board on the generic camera that does not count the pulse itself
// (U3CMOS04900KPA's) leaves it to the transport, in whole milliseconds.
TEST(CmosBoardGuidePulse, WithoutTheBoardsOwnCountIsInMilliseconds) {
  CmosCamera cam(0xC510);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Dev().ST4PlusGuide(2, 100));  // 100 = 3 x 30 + 10
  int seen = 0;
  for (const VsimRecord& r : cam.Records()) {
    if (r.kind != VSIM_RECORD_CONTROL || r.request < 0x82 || r.request > 0x85) continue;
    ++seen;
    EXPECT_EQ(0x84, r.request);
    EXPECT_EQ(3, r.value);
    EXPECT_EQ(10, r.index);
  }
  EXPECT_EQ(1, seen);
}

}  // namespace gpcmos01200kpf_test
}  // namespace vantrel::test
