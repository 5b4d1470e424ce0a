// The shared sensor rules where a model test cannot reach their edges: the
// identifier poll's limits, the exposure rule's saturation, and the register
// rows and program walk.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "base/trace.h"
#include "device/caps.h"
#include "host/clock.h"
#include "models/cmos/cmos.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "support/debug_capture.h"

namespace vantrel {
namespace rules_test {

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
      {{0x307A, 30, 0, 50, 0}, 0, false, 30, 1500},  // count only, pause before each read
      {{0x307A, 30, 0, 50, 0}, 3, true, 3, 150},
      {{0x5700, 5, 0, 0, 20}, 0, false, 5, 80},          // pause after a miss, not after the last
      {{0x4242, 0, 2000, 100, 0}, 0, false, 20, 2000},   // time only: 2 s of 100 ms reads
      {{0x4242, 30, 2000, 100, 0}, 0, false, 20, 2000},  // time comes first
      {{0x4242, 0, 0, 0, 0}, 0, false, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.poll.id);
    g_slept = 0;
    int reads = 0;
    uint16_t last = 0xFFFF;
    const bool found = PollForId(
        c.poll, [&](uint16_t* v) { *v = ++reads == c.answerAt ? c.poll.id : static_cast<uint16_t>(reads); }, &last);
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

TEST(ExposureClock, EachRuleAtEachResolutionAndSampling) {
  constexpr ExposureClock kPixel{};
  constexpr ExposureClock kBinned = {ExposureClockRule::kBinnedDivided, 2, 4};
  constexpr ExposureClock kNoDivisor = {ExposureClockRule::kBinnedDivided, 0, 0};
  const struct {
    const ExposureClock& rule;
    uint32_t resolution;
    bool skip;
    double mhz;
  } cases[] = {
      {kPixel, 0, false, 56.95},    {kPixel, 1, true, 56.95},     {kBinned, 0, true, 56.95},
      {kBinned, 1, true, 28.475},   {kBinned, 1, false, 14.2375}, {kBinned, 3, false, 14.2375},
      {kNoDivisor, 1, true, 56.95},  // a missing divisor keeps the pixel clock
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.resolution);
    EXPECT_DOUBLE_EQ(c.mhz, ExposureClockMHz(c.rule, 56.95, c.resolution, c.skip));
  }
}

TEST(CapsRule, TheCamRuleThenTheBoards) {
  constexpr devcap::CapsRule kNone{};
  constexpr devcap::CapsRule kTail = {0, devcap::kTailLight, 0x101, false};
  constexpr devcap::CapsRule kIo = {devcap::kSequencer | devcap::kReload, 0, 0, true};
  const struct {
    const devcap::CapsRule& rule;
    bool cg3;
    uint16_t fpga, board;
    uint32_t caps;
  } cases[] = {
      {kNone, false, 0xFFFF, 0xFFFF, 0},
      {kNone, true, 0, 0, devcap::kHwDefect},
      {kTail, false, 0x100, 0, 0},
      {kTail, false, 0x101, 0, devcap::kTailLight},
      {kIo, false, 0, 55, devcap::kSequencer | devcap::kReload},
      {kIo, true, 0, 56, devcap::kSequencer | devcap::kReload | devcap::kHwDefect | devcap::kIspBlack},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caps);
    EXPECT_EQ(c.caps, devcap::CapsOf(c.rule, c.cg3, c.fpga, c.board));
  }
}

TEST(ExposureLines, OutOfRangeGivesZero) {
  EXPECT_EQ(63u, ExposureLines(1000, 27.0, 432));
  EXPECT_EQ(0u, ExposureLines(1000, 27.0, 0));           // no line length
  EXPECT_EQ(0u, ExposureLines(1000, 27.0, -5));          // nonsense line length
  EXPECT_EQ(0u, ExposureLines(0xFFFFFFFFu, 1000.0, 1));  // beyond 32 bits
}

TEST(GainCode, ZeroGainSaturatesInsteadOfOverflowing) {
  EXPECT_EQ(0u, GainCode(100, kGainSteps01dB));
  EXPECT_EQ(static_cast<uint16_t>(-60), GainCode(50, kGainSteps01dB));  // -6 dB
  EXPECT_EQ(0u, GainCode(0, kGainSteps03dB));                           // the lowest code, kept to 16 bits
}

// A row names the sensor register it reaches: the bridge's page and offset,
// the data added to the word in 16 bits; a wide value low byte first with its
// top bits masked.
TEST(RegisterRows, BridgeAndWideRows) {
  const struct {
    RegRow row, expected;
  } cases[] = {
      {Bridge(0x305C, 0x18), {0x1002, 0x5C18}},
      {Bridge(0x315E, 0x1A), {0x1003, 0x5E1A}},
      {Bridge(0x3480, 0x49), {0x1006, 0x8049}},
      {Bridge(0x3014, 0xFFEC), {0x1002, 0x13EC}},  // a negative gain code borrows from the offset
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.expected.reg, c.row.reg);
    EXPECT_EQ(c.expected.value, c.row.value);
  }
  const WideRows w = Wide(0x3020, 0x3ABCD, 3, 0x01);
  ASSERT_EQ(3, w.count);
  const RegRow expected[] = {{0x3020, 0xCD}, {0x3021, 0xAB}, {0x3022, 0x01}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(expected[i].reg, w.row[i].reg);
    EXPECT_EQ(expected[i].value, w.row[i].value);
  }
  const RowList<8> list(RegRow{0x3001, 1}, Wide(0x3014, 0xFFC4, 2, 0x03), RegRow{0x3001, 0});
  ASSERT_EQ(4, list.size());
  EXPECT_EQ(0x03, list.data()[2].value);
}

// A list's room is its parts' when not given, a list given less room than
// its rows does not compile, and a row added past the room at run time is
// refused where everyone sees it.
TEST(RegisterRows, ListsHoldTheirRowsOrSaySo) {
  const RowList deduced(RegRow{0x3001, 1}, Wide(0x3014, 0xFFC4, 2, 0x03), RegRow{0x3001, 0});
  static_assert(std::is_same_v<decltype(deduced), const RowList<6>>, "room for the widest Wide()");
  EXPECT_EQ(4, deduced.size());
  static_assert(std::is_constructible_v<RowList<3>, RegRow, RegRow, RegRow>);
  static_assert(!std::is_constructible_v<RowList<2>, RegRow, RegRow, RegRow>, "three rows in room for two");
  static_assert(!std::is_constructible_v<RowList<1>, RegRow, WideRows>, "a Wide() has a row at least");
  constexpr RowList<2> full(RegRow{0x10, 1}, RegRow{0x11, 2});
  static_assert(full.size() == 2 && !full.overflowed());

  const uint32_t flags = LogFlags();
  UpdateLogFlags(kLevelBits, kLogError);
  test::DebugCapture capture;
  RowList<2> list(RegRow{0x3001, 1});
  list.Add(Wide(0x3020, 0x3ABCD, 3));
  UpdateLogFlags(~0u, flags);
  EXPECT_EQ(2, list.size());
  EXPECT_EQ(0x3020, list.data()[1].reg);
  EXPECT_TRUE(list.overflowed());
  EXPECT_EQ(capture.messages(), std::vector<std::string>(2, "RowList: row past its room of 2, refused"));
}

// Each end policy over one failing write; unknown rows are never sent and
// pauses sleep on the device clock.
TEST(RegisterRows, EndPoliciesUnknownRowsAndPauses) {
  FakeClock clock;
  constexpr uint16_t kFailing = 0x0BAD;
  constexpr RegRow kRows[] = {{0x10, 1}, Unknown(3), Pause(20), {kFailing, 2}, {0x20, 3}};
  const struct {
    ProgramEnd end;
    HRESULT result;
    std::vector<uint16_t> written;
  } cases[] = {
      {ProgramEnd::kStops, E_FAIL, {0x10, kFailing}},
      {ProgramEnd::kQuiet, S_OK, {0x10, kFailing}},
      {ProgramEnd::kEach, S_OK, {0x10, kFailing, 0x20}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.end));
    g_slept = 0;
    std::vector<uint16_t> written;
    const HRESULT hr =
        RunProgramWith(Program(ProgramTarget::kBoard, c.end, kRows), [&](ProgramTarget, uint16_t reg, uint16_t) {
          written.push_back(reg);
          return reg == kFailing ? E_FAIL : S_OK;
        });
    EXPECT_EQ(c.result, hr);
    EXPECT_EQ(c.written, written);
    EXPECT_EQ(20u, g_slept);
  }
}

}  // namespace rules_test
}  // namespace vantrel
