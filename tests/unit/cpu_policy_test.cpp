#include <gtest/gtest.h>

#include <unistd.h>

#include <map>
#include <mutex>

#include "base/trace.h"
#include "device/cpu_policy.h"
#include "support/debug_capture.h"

namespace vantrel {
namespace {

using host::Supply;

constexpr GUID kBalanced = {0x1, 0x2, 0x3, {4, 5, 6, 7, 8, 9, 10, 11}};
constexpr GUID kOther = {0x9, 0x2, 0x3, {4, 5, 6, 7, 8, 9, 10, 11}};

// A power scheme in memory that counts what the policy does to it.
class FakePower : public host::PowerScheme {
 public:
  struct State {
    std::mutex mutex;
    GUID active = kBalanced;
    std::map<std::pair<int, uint32_t>, uint32_t> values;  // (supply, setting Data1) -> value
    int writes = 0;
    int activations = 0;
    bool failReads = false;
  };
  explicit FakePower(State* state) : s_(state) {}

  bool GetActiveScheme(GUID* scheme) override {
    *scheme = s_->active;
    return true;
  }
  void SetActiveScheme(const GUID& scheme) override {
    s_->active = scheme;
    ++s_->activations;
  }
  bool ReadValue(Supply supply, const GUID&, const GUID&, const GUID& setting, DWORD* type, uint32_t* value,
                 DWORD* size) override {
    if (s_->failReads) return false;
    *type = REG_DWORD;
    *size = 4;
    *value = s_->values[{static_cast<int>(supply), setting.Data1}];
    return true;
  }
  void WriteValueIndex(Supply supply, const GUID&, const GUID&, const GUID& setting, uint32_t value) override {
    s_->values[{static_cast<int>(supply), setting.Data1}] = value;
    ++s_->writes;
  }

 private:
  State* s_;
};

void SetAll(FakePower::State& s, uint32_t scaling, uint32_t demote, uint32_t promote) {
  for (int supply : {0, 1}) {
    s.values[{supply, host::kIdleScaling.Data1}] = scaling;
    s.values[{supply, host::kIdleDemote.Data1}] = demote;
    s.values[{supply, host::kIdlePromote.Data1}] = promote;
  }
}

class PowerPolicy : public ::testing::Test {
 protected:
  PowerPolicy() { SetAll(state_, 1, 40, 60); }
  CpuPolicy MakePolicy() { return CpuPolicy(1, 8, std::make_unique<FakePower>(&state_)); }
  FakePower::State state_;
};

TEST_F(PowerPolicy, TwoCamerasChangeOnceAndRestoreOnce) {
  CpuPolicy policy = MakePolicy();
  policy.Hold(true, 0, 0);
  EXPECT_EQ(state_.writes, 6);
  EXPECT_EQ(state_.activations, 1);
  EXPECT_EQ((state_.values[{1, host::kIdleDemote.Data1}]), 100u);
  policy.Hold(true, 0, 0);
  policy.Hold(false, 0, 0);
  EXPECT_EQ(state_.writes, 6);
  EXPECT_EQ(policy.streaming(), 1);
  policy.Hold(false, 0, 0);
  EXPECT_EQ(state_.writes, 12);
  EXPECT_EQ(state_.activations, 2);
  EXPECT_EQ((state_.values[{0, host::kIdleScaling.Data1}]), 1u);
  EXPECT_EQ((state_.values[{1, host::kIdlePromote.Data1}]), 60u);

  policy.Hold(true, 0, 0);  // the next stream changes the settings again
  EXPECT_EQ(state_.writes, 18);
}

TEST_F(PowerPolicy, SettingsAlreadyInPlaceAreNeitherWrittenNorActivated) {
  SetAll(state_, 0, 100, 100);
  CpuPolicy policy = MakePolicy();
  policy.Hold(true, 0, 0);
  policy.Hold(false, 0, 0);
  EXPECT_EQ(state_.writes, 0);
  EXPECT_EQ(state_.activations, 0);
}

TEST_F(PowerPolicy, FailedReadsChangeNothing) {
  state_.failReads = true;
  CpuPolicy policy = MakePolicy();
  policy.Hold(true, 0, 0);
  policy.Hold(false, 0, 0);
  EXPECT_EQ(state_.writes, 0);
}

TEST_F(PowerPolicy, ASchemeTheUserChoseStaysActive) {
  CpuPolicy policy = MakePolicy();
  policy.Hold(true, 0, 0);
  state_.active = kOther;
  policy.Hold(false, 0, 0);
  EXPECT_EQ(state_.writes, 12);  // values restored into the saved scheme
  EXPECT_EQ(state_.activations, 1);
  EXPECT_EQ(state_.active, kOther);
}

TEST_F(PowerPolicy, OwnFrameMemoryOrNegativeLatencyNeverCounts) {
  CpuPolicy policy = MakePolicy();
  policy.Hold(true, modelflag::kDdr, 0);
  policy.Hold(true, 0, -1);
  EXPECT_EQ(policy.streaming(), 0);
  EXPECT_EQ(state_.writes, 0);
}

TEST(CpuPolicyFallback, MissingPowerFunctionsMeanTheUsageThread) {
  g_logFlags.store(kLogError);
  test::DebugCapture capture;
  CpuPolicy policy(1, 4, nullptr);
  EXPECT_EQ(policy.policy(), 2u);
  ASSERT_EQ(capture.messages().size(), 1u);
  EXPECT_EQ(capture.messages()[0], "InitDll: failed to init powrprof, force cpu policy to usage");
  g_logFlags.store(0);
}

TEST(UsagePolicy, ThreadLivesFromFirstStartToLastStop) {
  CpuPolicy policy(2, 4, nullptr);
  policy.Hold(true, 0, 0);
  policy.Hold(true, 0, 0);
  EXPECT_TRUE(policy.usageThreadRunning());
  policy.Hold(false, 0, 0);
  EXPECT_TRUE(policy.usageThreadRunning());
  policy.Hold(false, 0, 0);
  EXPECT_FALSE(policy.usageThreadRunning());
}

TEST(UsagePolicy, ShutdownEndsARunningThread) {
  CpuPolicy policy(2, 4, nullptr);
  policy.Hold(true, 0, 0);
  policy.Shutdown();
  EXPECT_FALSE(policy.usageThreadRunning());
  EXPECT_EQ(policy.streaming(), 0);
}

TEST(UsagePolicy, NoThreadOnOneProcessorOrForFlaggedModels) {
  CpuPolicy single(2, 1, nullptr);
  single.Hold(true, 0, 0);
  EXPECT_FALSE(single.usageThreadRunning());
  CpuPolicy flagged(2, 4, nullptr);
  flagged.Hold(true, modelflag::kDdrAny, 0);
  EXPECT_FALSE(flagged.usageThreadRunning());
  CpuPolicy none(0, 4, nullptr);
  none.Hold(true, 0, 0);
  EXPECT_EQ(none.streaming(), 0);
}

TEST(SystemTimes, ProcStatKernelTimeIncludesIdle) {
  host::SystemTimes t;
  ASSERT_TRUE(host::ParseProcStat("cpu  10 2 30 400 5 6 7 8 0 0\ncpu0 1 2 3\n", &t));
  const uint64_t unit = 10000000ull / static_cast<uint64_t>(sysconf(_SC_CLK_TCK));
  EXPECT_EQ(t.user, 12 * unit);
  EXPECT_EQ(t.idle, 405 * unit);
  EXPECT_EQ(t.kernel, (30 + 6 + 7 + 8 + 405) * unit);
  EXPECT_FALSE(host::ParseProcStat("intr 1 2 3", &t));
}

}  // namespace
}  // namespace vantrel
