// Frame rate, bandwidth and speed of the pipeline side and their options, on
// a model over a simulated camera whose frame-rate range the test sets.
#include "geo_camera.h"

namespace vantrel::test {
namespace {

// Checks how a rate, bandwidth or speed request travels from the pipeline side (pl()) or the
// numbered options (handle) to the device setters. Each test sets the device's answers in dev(),
// makes a request, then compares the return code, the pipeline fields, the stored configuration
// and the recorded device calls. Take() empties the record as it returns it, so a bare Take()
// before a step discards the calls of the setup. The range tests come first, because the later
// clamps and refusals rest on that range.
constexpr uint64_t kPrecise = modelflag::kPreciseFrameRate;
// Filter for Take(): calls outside this list are dropped from the record, so they cannot disturb a
// comparison of order.
const std::vector<std::string> kRateCalls = {"SetBandwidth", "SetFrameRate", "SetSpeed", "SetExpoTime",
                                             "SetSequencerExpoTime"};

// Cuts each record at its parenthesis, "SetExpoTime(5000)" to "SetExpoTime", for tests that fix
// the order of the calls but not the exposure value sent.
std::vector<std::string> Names(const std::vector<std::string>& calls) {
  std::vector<std::string> out;
  for (const std::string& c : calls) out.push_back(c.substr(0, c.find('(')));
  return out;
}

TEST(PreciseRange, DeviceRangeIsWidenedToAtLeastOneStep) {
  struct Case {
    uint32_t devMin, devMax, min, max;
  };
  // clang-format off
  const Case cases[] = {
      {0, 0, 1, 2},       // nothing reported
      {1, 200, 1, 200},   // a proper range
      {0, 200, 1, 200},   // a minimum of 0 reads as 1
      {50, 50, 50, 51},   // empty range
      {60, 10, 60, 61},   // reversed range
  };
  // clang-format on
  GeoCamera c(kPrecise);
  // One camera serves all the cases because the getters follow the device's present answers, not
  // those at opening.
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.devMin << ".." << k.devMax);
    c.dev().minRate = k.devMin;
    c.dev().maxRate = k.devMax;
    EXPECT_EQ(k.min, c.pl().GetPreciseMin());
    EXPECT_EQ(k.max, c.pl().GetPreciseMax());
  }
}

// A request of 0 takes 90 percent of the maximum, 200 * 90 / 100 = 180; other values are clamped,
// so 500 gives 200 and 5 under a minimum of 10 gives 10.
TEST(PreciseRange, FixPreciseClampsAndZeroMeansNinetyPercent) {
  struct Case {
    uint32_t devMin, devMax, value, fixed;
  };
  // clang-format off
  const Case cases[] = {
      {1, 200, 0, 180}, {1, 200, 1, 1},  {1, 200, 150, 150},
      {1, 200, 500, 200}, {10, 100, 0, 90}, {10, 100, 5, 10},
  };
  // clang-format on
  GeoCamera c(kPrecise);
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.devMin << ".." << k.devMax << ": " << k.value);
    c.dev().minRate = k.devMin;
    c.dev().maxRate = k.devMax;
    EXPECT_EQ(k.fixed, c.pl().FixPrecise(k.value));
  }
}

TEST(Bandwidth, LowByteIsClampedStoredAndWritten) {
  struct Case {
    uint32_t value, stored;
  };
  // Only the low byte counts, and it is cut before the clamp to 1..100: 0x132 leaves 0x32 = 50,
  // while 0x1FF leaves 255 and ends at 100.
  const Case cases[] = {{0, 1}, {250, 100}, {0x132, 50}, {0x1FF, 100}, {40, 40}};
  GeoCamera c(kPrecise);
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.value);
    // No case ends at 77, so each call is a real change and cannot return S_FALSE.
    c.pl().bandwidth = 77;
    c.dev().Take();
    EXPECT_EQ(S_OK, c.pl().SetBandwidthLoose(k.value));
    EXPECT_EQ(k.stored, c.pl().bandwidth);
    EXPECT_EQ((std::vector<std::string>{"SetBandwidth(" + std::to_string(k.stored) + ")"}), c.dev().Take());
    EXPECT_EQ(int32_t(k.stored), c.cfg->GetInt("Bandwidth", -1));
  }
  // The last case left 40 in place, so the repeat is answered without a device call.
  EXPECT_EQ(S_FALSE, c.pl().SetBandwidthLoose(40));
  EXPECT_TRUE(c.dev().Take().empty());
}

TEST(Bandwidth, DeviceFailureKeepsTheValueButNotTheKey) {
  GeoCamera c(kPrecise);
  c.cfg->PutInt("Bandwidth", 33);
  c.dev().bandwidthResult = E_FAIL;
  EXPECT_EQ(E_FAIL, c.pl().SetBandwidthLoose(60));
  EXPECT_EQ(60, c.pl().bandwidth) << "sent again at the next start";
  EXPECT_EQ(33, c.cfg->GetInt("Bandwidth", -1));
  // The clamp holds on this path too, with the device's failure still set: 0 becomes 1.
  c.pl().PlbSetBandwidth(0, false);
  EXPECT_EQ(1, c.pl().bandwidth);
}

TEST(Speed, PreciseModelsTurnTheLevelIntoBandwidthAndTheHighestRate) {
  struct Case {
    uint16_t level;
    uint32_t percent;
  };
  // The levels share the bandwidth evenly, (level + 1) * 100 / (3 + 1), so level 0 still gets 25.
  const Case cases[] = {{0, 25}, {1, 50}, {2, 75}, {3, 100}};  // maximum speed 3
  GeoCamera c(kPrecise);
  c.dev().minRate = 1;
  c.dev().maxRate = 200;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.level);
    c.dev().Take();
    // With true the level is applied even if it is already the current one, so level 0 does not
    // depend on the initial speed.
    EXPECT_EQ(S_OK, c.pl().SetSpeed(k.level, true));
    EXPECT_EQ(k.percent, c.pl().bandwidth);
    EXPECT_EQ(200u, c.pl().preciseRate);
    const std::vector<std::string> calls = c.dev().Take(kRateCalls);
    // front() on an empty vector is undefined, hence ASSERT.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ("SetBandwidth(" + std::to_string(k.percent) + ")", calls.front());
    EXPECT_EQ((std::vector<std::string>{"SetBandwidth", "SetExpoTime", "SetExpoTime"}), Names(calls))
        << "the rate reaches a USB device through the exposure timing";
  }
}

TEST(Speed, FailedBandwidthStopsBeforeRateAndExposure) {
  GeoCamera c(kPrecise);
  // Gives the range a real maximum, so that a rate set in spite of the failure would show as 200.
  c.dev().maxRate = 200;
  c.dev().bandwidthResult = E_ACCESSDENIED;
  c.dev().Take();
  EXPECT_EQ(E_ACCESSDENIED, c.pl().SetSpeed(1, true));
  EXPECT_EQ(1, c.pl().speed);
  EXPECT_EQ(0u, c.pl().preciseRate);
  EXPECT_EQ((std::vector<std::string>{"SetBandwidth(50)"}), c.dev().Take(kRateCalls));
}

TEST(Speed, OtherModelsSendTheLevelThenTheExposure) {
  GeoCamera c;
  c.dev().Take();
  EXPECT_EQ(S_OK, c.pl().SetSpeed(2, false));
  EXPECT_EQ((std::vector<std::string>{"SetSpeed", "SetExpoTime"}), Names(c.dev().Take(kRateCalls)));
  EXPECT_EQ(S_FALSE, c.pl().SetSpeed(2, false));
  EXPECT_TRUE(c.dev().Take(kRateCalls).empty());
  EXPECT_EQ(S_OK, c.pl().SetSpeed(2, true));
  EXPECT_EQ((std::vector<std::string>{"SetSpeed(2)"}), c.dev().Take({"SetSpeed"}));
}

TEST(Precise, UsbModelsReapplyExposureAndEverySequencerEntry) {
  GeoCamera c(kPrecise);
  c.dev().maxRate = 200;
  // The sequencer entries are sent with indices from 1, and the model records index * 1000000 +
  // time: entry 2 with 600 reads 2000600.
  c.pl().seqExpoTimes = {500, 600, 700};
  c.dev().Take();
  // Unlike in FixPrecise, 0 here does not select the 90 percent default.
  c.pl().SetPrecise(0);
  EXPECT_TRUE(c.dev().Take(kRateCalls).empty()) << "0 changes nothing";
  c.pl().SetPrecise(1000);
  EXPECT_EQ(200u, c.pl().preciseRate) << "clamped, not refused";
  const std::vector<std::string> calls = c.dev().Take(kRateCalls);
  ASSERT_EQ(4u, calls.size());
  EXPECT_EQ("SetExpoTime", Names(calls)[0]);
  EXPECT_EQ((std::vector<std::string>{"SetSequencerExpoTime(1000500)", "SetSequencerExpoTime(2000600)",
                                      "SetSequencerExpoTime(3000700)"}),
            std::vector<std::string>(calls.begin() + 1, calls.end()));
}

TEST(Precise, NetworkModelsGetTheRateItself) {
  GeoCamera c(kPrecise);
  // The camera holds a pointer to this row, so a flag added after opening still steers the next
  // call.
  c.row.model.flag |= modelflag::kGige1;
  c.dev().minRate = 5;
  c.dev().maxRate = 90;
  c.dev().Take();
  // The request is clamped to the minimum of 5 and goes out as a rate, with no exposure write.
  c.pl().SetPrecise(3);
  EXPECT_EQ((std::vector<std::string>{"SetFrameRate(5)"}), c.dev().Take(kRateCalls));
}

TEST(Precise, ExposureWaitsForTheFrameTiming) {
  GeoCamera c(kPrecise);
  c.pl().preciseRate = 0;
  c.dev().Take();
  // With a rate of 0 the exposure is held back and reported as S_FALSE, not as an error.
  EXPECT_EQ(S_FALSE, c.pl().PlbSetExpoTime(5000));
  EXPECT_TRUE(c.dev().Take().empty());
  c.pl().preciseRate = 10;
  EXPECT_EQ(S_OK, c.pl().PlbSetExpoTime(5000));
  EXPECT_EQ((std::vector<std::string>{"SetExpoTime(5000)"}), c.dev().Take());
}

TEST(FrameRateOptions, PreciseRateIsCheckedAppliedAndStored) {
  GeoCamera c(kPrecise);
  c.dev().minRate = 10;
  c.dev().maxRate = 120;
  ICam* h = c.handle;
  // The option refuses what SetPrecise would clamp; both ends of the range, 10 and 120, are
  // accepted.
  EXPECT_EQ(E_INVALIDARG, h->put_Option(45, 9));
  EXPECT_EQ(E_INVALIDARG, h->put_Option(45, 121));
  EXPECT_EQ(E_INVALIDARG, h->put_Option(45, -1));
  EXPECT_EQ(S_OK, h->put_Option(45, 10));
  EXPECT_EQ(S_OK, h->put_Option(45, 120));
  // Cleared by hand to show that setting the rate switches precise mode on again.
  c.pl().precise = 0;
  c.dev().Take();
  EXPECT_EQ(S_OK, h->put_Option(45, 60));
  EXPECT_EQ(1, c.pl().precise);
  EXPECT_EQ(60u, c.pl().preciseRate);
  EXPECT_EQ((std::vector<std::string>{"SetExpoTime"}), Names(c.dev().Take(kRateCalls)));
  uint32_t stored = 0;
  // The rate is stored per resolution and pixel format, so both are needed to find it.
  c.cfg->GetPrecise(&stored, c.pl().resolution, c.pl().pixelFormat);
  EXPECT_EQ(60u, stored);
  int32_t value = 0;
  EXPECT_EQ(S_OK, h->get_Option(45, &value));
  EXPECT_EQ(60, value);
  EXPECT_EQ(S_FALSE, h->put_Option(45, 60));
}

TEST(FrameRateOptions, BandwidthRangeAndTransport) {
  GeoCamera c(kPrecise);
  ICam* h = c.handle;
  // Here 0 and 101 are errors, whereas SetBandwidthLoose clamps them.
  EXPECT_EQ(E_INVALIDARG, h->put_Option(46, 0));
  EXPECT_EQ(E_INVALIDARG, h->put_Option(46, 101));
  EXPECT_EQ(S_OK, h->put_Option(46, 1));
  EXPECT_EQ(S_OK, h->put_Option(46, 100));
  c.dev().Take();
  EXPECT_EQ(S_OK, h->put_Option(46, 40));
  EXPECT_EQ(1, c.pl().precise);
  EXPECT_EQ((std::vector<std::string>{"SetBandwidth(40)"}), c.dev().Take(kRateCalls));
  int32_t value = 0;
  EXPECT_EQ(S_OK, h->get_Option(46, &value));
  EXPECT_EQ(40, value);
  EXPECT_EQ(S_FALSE, h->put_Option(46, 40));
  c.row.model.flag |= modelflag::kPcie;
  EXPECT_EQ(E_NOTIMPL, h->put_Option(46, 50));
  EXPECT_EQ(E_NOTIMPL, h->get_Option(46, &value));
}

TEST(FrameRateOptions, DeviceRangeIsReadOnlyAndOnlyWhileStreaming) {
  GeoCamera c(kPrecise);
  c.dev().minRate = 0;
  c.dev().maxRate = 75;
  ICam* h = c.handle;
  int32_t value = -1;
  EXPECT_EQ(E_UNEXPECTED, h->get_Option(44, &value));
  EXPECT_EQ(E_UNEXPECTED, h->get_Option(50, &value));
  // Only the flag is set; no stream runs, and the range becomes readable at once.
  c.camera->started = true;
  EXPECT_EQ(S_OK, h->get_Option(44, &value));
  EXPECT_EQ(75, value);
  EXPECT_EQ(S_OK, h->get_Option(50, &value));
  // The device reports 0, but the option gives the corrected minimum.
  EXPECT_EQ(1, value);
  EXPECT_EQ(E_POINTER, h->get_Option(44, nullptr));
  c.camera->started = false;
  EXPECT_EQ(E_NOTIMPL, h->put_Option(44, 75));
  EXPECT_EQ(E_NOTIMPL, h->put_Option(50, 1));
}

TEST(FrameRateOptions, ModelsWithoutPreciseRateLackThem) {
  GeoCamera c;
  ICam* h = c.handle;
  int32_t value = 0;
  for (uint32_t code : {44u, 45u, 46u, 50u}) {
    SCOPED_TRACE(code);
    // Marked as streaming, so the refusal comes from the model and not from the idle state.
    c.camera->started = true;
    EXPECT_EQ(E_NOTIMPL, h->get_Option(code, &value));
    c.camera->started = false;
  }
  EXPECT_EQ(E_NOTIMPL, h->put_Option(45, 10));
  EXPECT_EQ(E_NOTIMPL, h->put_Option(46, 10));
}

}  // namespace
}  // namespace vantrel::test
