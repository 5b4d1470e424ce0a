// The shared CMOS rules where a model test cannot reach their edges: the
// identifier poll's limits and the exposure rule's saturation.
#include <gtest/gtest.h>

#include <cmath>

#include "host/clock.h"
#include "usb/cmos_rules.h"

namespace vantrel {
namespace {

uint32_t g_now = 0;
uint32_t g_slept = 0;
void FakeSleep(uint32_t ms) {
  g_now += ms;
  g_slept += ms;
}
uint32_t FakeTicks() { return g_now; }

struct FakeClock {
  FakeClock() {
    g_now = 1000;
    g_slept = 0;
    host::SetDeviceClock(FakeSleep, FakeTicks);
  }
  ~FakeClock() { host::SetDeviceClock(nullptr, nullptr); }
};

TEST(IdPoll, EndsAtTheFirstLimitAndKeepsTheLastValue) {
  FakeClock clock;
  const struct {
    IdPoll poll;
    int answerAt;  // read number that returns the identifier; 0 = never
    bool found;
    int reads;
    uint32_t slept;
  } cases[] = {
      {{0x307A, 30, 0, 50, 0}, 0, false, 30, 1500},    // count only, pause before each read
      {{0x307A, 30, 0, 50, 0}, 3, true, 3, 150},
      {{0x5700, 5, 0, 0, 20}, 0, false, 5, 80},        // pause after a miss, not after the last
      {{0x4242, 0, 2000, 100, 0}, 0, false, 20, 2000},  // time only: 2 s of 100 ms reads
      {{0x4242, 30, 2000, 100, 0}, 0, false, 20, 2000},  // time comes first
      {{0x4242, 0, 0, 0, 0}, 0, false, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.poll.id);
    g_slept = 0;
    int reads = 0;
    uint16_t last = 0xFFFF;
    const bool found = PollForId(
        c.poll, [&](uint16_t* v) { *v = ++reads == c.answerAt ? c.poll.id : static_cast<uint16_t>(reads); },
        &last);
    EXPECT_EQ(c.found, found);
    EXPECT_EQ(c.reads, reads);
    EXPECT_EQ(c.found ? c.poll.id : static_cast<uint16_t>(reads), last);
    EXPECT_EQ(c.slept, g_slept);
  }
}

TEST(ShutterRule, LongExposuresSaturateTheFrameLength) {
  constexpr ShutterRule kRule = {7, 0, 8, 8};
  const FrameShutter fs = ApplyShutterRule(0xFFFFFFF7u, 1100, kRule);
  EXPECT_EQ(8u, fs.shutter);
  EXPECT_EQ(0xFFFFFFFFu, fs.frameLength);
  EXPECT_EQ(0xFFFFFFFFu, ApplyShutterRule(0xFFFFFFFFu, 1100, kRule).frameLength);
  EXPECT_EQ(0xFFFFFFFEu, ApplyShutterRule(0xFFFFFFF6u, 1100, kRule).frameLength);
}

TEST(ExposureLines, OutOfRangeGivesZero) {
  EXPECT_EQ(63u, ExposureLines(1000, 27.0, 432));
  EXPECT_EQ(0u, ExposureLines(1000, 27.0, 0));   // no line length
  EXPECT_EQ(0u, ExposureLines(1000, 27.0, -5));  // nonsense line length
  EXPECT_EQ(0u, ExposureLines(0xFFFFFFFFu, 1000.0, 1));  // beyond 32 bits
}

TEST(GainCode, ZeroGainSaturatesInsteadOfOverflowing) {
  EXPECT_EQ(0u, GainCode(100, kGainSteps01dB));
  EXPECT_EQ(static_cast<uint16_t>(-60), GainCode(50, kGainSteps01dB));  // -6 dB
  EXPECT_EQ(0u, GainCode(0, kGainSteps03dB));  // the lowest code, kept to 16 bits
}

}  // namespace
}  // namespace vantrel
