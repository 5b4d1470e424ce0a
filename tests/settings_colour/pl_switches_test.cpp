// The pipeline side's device switches, rectangles and pipeline flags, on a
// recording device.
#include <thread>
#include <utility>

#include "pipeline/core/pipeline.h"
#include "settings_colour/switch_camera.h"

namespace vantrel::test {
namespace {

namespace f = modelflag;
// Drives PlBase setters directly and checks two things: the values left in its fields or pipeline
// flags, and the log of calls that reached a recording device. Apart from the matrix test, each
// test builds its own SwitchCamera from feature flags, capability bits and an optional function
// that sets limits. Reading the log with Take also empties it, so a later comparison covers only
// later calls. Return codes are checked beside the log because a value can be stored without being
// sent.
constexpr uint64_t kCooled = f::kRaw8 | f::kFan | f::kTecOnOff | f::kTec;

// Applied to the model row before PlBase is built from it. The tests probe these exact edges: a
// target of 300 passes and 301 is refused.
void CoolerLimits(ModelSlot& s) {
  s.model.maxfanspeed = 3;
  s.tecTargetMin = -500;
  s.tecTargetMax = 300;
  s.heatMax = 5;
  s.lightSourceMax = 10;
}

using Calls = std::vector<std::string>;

TEST(Cooler, TecAndFanPullEachOther) {
  SwitchCamera c(kCooled, 0, CoolerLimits);
  // Zero is the case that makes SetTEC add a device call of its own: it raises the fan to
  // maxfanspeed, 3 here.
  c.pl->fan = 0;
  EXPECT_EQ(S_OK, c.pl->SetTEC(1));
  EXPECT_EQ((Calls{"SetFan(3)", "SetTEC(1)"}), c.cam->Take()) << "the fan comes on first";
  EXPECT_EQ(3, c.pl->fan);

  EXPECT_EQ(S_OK, c.pl->SetFan(0));
  EXPECT_EQ((Calls{"SetTEC(0)", "SetFan(0)"}), c.cam->Take()) << "no cooling without the fan";
  EXPECT_EQ(0u, c.pl->tec);

  // One above maxfanspeed. The fan keeps the 0 of the call before, so a refused speed is not
  // stored.
  EXPECT_EQ(E_INVALIDARG, c.pl->SetFan(4));
  EXPECT_EQ(0, c.pl->fan);
}

TEST(Cooler, ClosedDeviceKeepsTheValuesForTheNextStart) {
  SwitchCamera c(kCooled | f::kHeat | f::kLight, 0, CoolerLimits);
  // Only the device reports closed; pl->opened is still 1 from the fixture, so the S_FALSE answers
  // below depend on IsOpened.
  c.cam->open = false;
  c.pl->fan = 2;
  EXPECT_EQ(S_FALSE, c.pl->SetTEC(1));
  EXPECT_EQ(S_FALSE, c.pl->SetTECTarget(-200));
  EXPECT_EQ(S_FALSE, c.pl->SetHeat(5));
  EXPECT_EQ(S_FALSE, c.pl->SetLightSource(10));
  EXPECT_TRUE(c.cam->Take().empty());
  EXPECT_EQ(1u, c.pl->tec);
  EXPECT_EQ(-200, c.pl->tecTarget);
  EXPECT_EQ(5, c.pl->heat);
  EXPECT_EQ(10, c.pl->lightSource);
}

TEST(Cooler, LimitsAndMissingFeatures) {
  SwitchCamera c(kCooled | f::kHeat | f::kLight, 0, CoolerLimits);
  EXPECT_EQ(E_INVALIDARG, c.pl->SetTECTarget(301));
  EXPECT_EQ(E_INVALIDARG, c.pl->SetTECTarget(-501));
  EXPECT_EQ(S_OK, c.pl->SetTECTarget(300));
  EXPECT_EQ(S_OK, c.pl->SetTECTarget(-500));
  EXPECT_EQ(E_INVALIDARG, c.pl->SetHeat(6));
  EXPECT_EQ(E_INVALIDARG, c.pl->SetLightSource(11));
  // Both ends of the target range are valid, and the four refused values leave no trace in the
  // log.
  EXPECT_EQ((Calls{"SetTECTarget(300)", "SetTECTarget(-500)"}), c.cam->Take());

  SwitchCamera plain(f::kRaw8 | f::kTecOnOff, 0, CoolerLimits);  // control without a cooler
  EXPECT_EQ(E_NOTIMPL, plain.pl->SetTEC(1));
  EXPECT_EQ(E_NOTIMPL, plain.pl->SetTECTarget(0));
  EXPECT_EQ(E_NOTIMPL, plain.pl->SetFan(1));
  EXPECT_EQ(E_NOTIMPL, plain.pl->SetHeat(1));
  EXPECT_EQ(E_NOTIMPL, plain.pl->SetLightSource(1));
}

// Two hosts threads switching the cooler never reach the device together.
TEST(Cooler, SwitchesNeverOverlap) {
  SwitchCamera c(kCooled, 0, CoolerLimits);
  c.pl->fan = 1;
  // Each device call now lasts at least 2 ms, which gives the other thread time to enter if
  // nothing holds it back.
  c.cam->tecHoldMs = 2;
  auto run = [&](uint32_t on) {
    for (int i = 0; i < 20; ++i) c.pl->SetTEC(on);
  };
  std::thread a(run, 1), b(run, 0);
  a.join();
  b.join();
  EXPECT_EQ(1, c.cam->tecMaxInside.load());
  EXPECT_EQ(0, c.pl->tecBusy.load()) << "the busy byte is released";
}

TEST(Modes, CapabilityGatedSwitches) {
  struct Case {
    const char* name;
    uint32_t cap;
    // Member pointers let one loop body check each setter together with the field that keeps its
    // value.
    HRESULT (PlBase::*set)(uint8_t);
    uint8_t PlBase::*field;
  } cases[] = {
      {"SetLowPower", devcap::kLowPower, &PlBase::SetLowPower, &PlBase::lowPower},
      {"SetReadoutMode", devcap::kReadout, &PlBase::SetReadoutMode, &PlBase::readoutMode},
      {"SetTriggerCancelMode", devcap::kTriggerCancel, &PlBase::SetTriggerCancelMode, &PlBase::triggerCancelMode},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    SwitchCamera without(f::kRaw8, 0);
    EXPECT_EQ(E_NOTIMPL, (without.pl.get()->*k.set)(1));

    SwitchCamera with(f::kRaw8, k.cap);
    EXPECT_EQ(S_OK, (with.pl.get()->*k.set)(1));
    EXPECT_EQ(Calls{std::string(k.name) + "(1)"}, with.cam->Take());
    // Here the pipeline side's own flag is cleared while the device still reports open, the
    // reverse of the cooler test for a closed device.
    with.pl->opened = 0;
    EXPECT_EQ(S_FALSE, (with.pl.get()->*k.set)(0)) << "kept for the next start";
    // The call before stored 1, so reading 0 shows that the new value was kept although nothing
    // was sent.
    EXPECT_EQ(0, with.pl.get()->*k.field);
    EXPECT_TRUE(with.cam->Take().empty());
  }
}

TEST(Modes, LowNoiseAndConversionGainLiveInThePipelineFlags) {
  SwitchCamera c(f::kRaw8 | f::kLowNoise | f::kCg);
  EXPECT_EQ(S_OK, c.pl->PL_SetLowNoise(1));
  EXPECT_TRUE(c.pl->GetLowNoise());
  EXPECT_EQ(S_OK, c.pl->PL_SetCG(2));
  EXPECT_EQ(2, c.pl->GetCG());
  // Gain mode 2 is binary 10: bit 1 is set and bit 0 must stay clear. The mask drops flags that
  // this test does not set.
  EXPECT_EQ(pl::kFlagLowNoise | pl::kFlagCgBit1,
            c.pl->CurrentSettings().flags & (pl::kFlagLowNoise | pl::kFlagCgBit0 | pl::kFlagCgBit1));
  EXPECT_EQ((Calls{"SetLowNoise(1)", "SetCG(2)"}), c.cam->Take());

  SwitchCamera none(f::kRaw8);
  EXPECT_EQ(E_NOTIMPL, none.pl->PL_SetLowNoise(1));
  EXPECT_EQ(E_NOTIMPL, none.pl->PL_SetCG(1));
  EXPECT_EQ(0, none.pl->GetCG());
}

TEST(Rotation, OnlyQuarterTurnsSetAFlag) {
  SwitchCamera c(f::kRaw8);
  EXPECT_EQ(S_OK, c.pl->PL_SetRotate(270));
  // IsRotate90 answers for 270 degrees too, but not for the half turn below.
  EXPECT_TRUE(c.pl->IsRotate90());
  EXPECT_EQ(S_FALSE, c.pl->PL_SetRotate(270));
  EXPECT_EQ(S_OK, c.pl->PL_SetRotate(180));
  EXPECT_FALSE(c.pl->IsRotate90());
  // An angle that is no quarter turn is accepted and clears the 180 flag set just before, instead
  // of leaving it in place.
  EXPECT_EQ(S_OK, c.pl->PL_SetRotate(45));
  EXPECT_EQ(0u, c.pl->CurrentSettings().flags & (pl::kFlagRotate90 | pl::kFlagRotate180 | pl::kFlagRotate270));
}

TEST(Matrix, RowsAreNormalisedUnlessTheySumToOneOrZero) {
  // The row sums are 4, 1.005 and 0. The first row is divided by 4, the second is close enough to
  // 1 to stay as it is, and the third cannot be divided by its sum.
  double m[9] = {2, 1, 1, 0.5, 0.5, 0.005, 0, 0, 0};
  PlBase::NormaliseMatrixRows(m);
  const double want[9] = {0.5, 0.25, 0.25, 0.5, 0.5, 0.005, 0, 0, 0};
  for (int k = 0; k < 9; ++k) EXPECT_DOUBLE_EQ(want[k], m[k]) << k;
}

// Rectangles on a frame of 2592 x 1944 (resolution 0 of the test rows).
constexpr int32_t kW = 2592, kH = 1944;

// Right and bottom are exclusive edges, so kW and kH themselves pass and one more is refused.
TEST(Rects, ValidatedAgainstTheFrame) {
  SwitchCamera c(f::kRaw8);
  const struct {
    RECT r;
    HRESULT hr;
  } cases[] = {
      {{0, 0, kW, kH}, S_OK},            // the whole frame
      {{10, 10, 10, 20}, E_INVALIDARG},  // no width
      {{10, 20, 30, 20}, E_INVALIDARG},  // no height
      {{-1, 0, 10, 10}, E_INVALIDARG},
      {{0, -1, 10, 10}, E_INVALIDARG},
      {{0, 0, kW + 1, 10}, E_INVALIDARG},
      {{0, 0, 10, kH + 1}, E_INVALIDARG},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.r.left << "," << k.r.top << "," << k.r.right << "," << k.r.bottom);
    EXPECT_EQ(k.hr, c.pl->SetAuxRect(k.r));
    EXPECT_EQ(k.hr == S_OK ? S_FALSE : k.hr, c.pl->SetAEAuxRect(k.r)) << "the common rectangle set it";
  }
  // The common rectangle last accepted was the whole frame, so this one is a change and its repeat
  // is not.
  EXPECT_EQ(S_OK, c.pl->SetAWBAuxRect({100, 100, 200, 200}));
  EXPECT_EQ(S_FALSE, c.pl->SetAWBAuxRect({100, 100, 200, 200}));
  EXPECT_TRUE(c.pl->pipeline8->rectChanged[1]) << "marked as set explicitly";

  // Without a pipeline there is no frame to check against.
  pl::Pipeline<uint8_t>* p8 = std::exchange(c.pl->pipeline8, nullptr);
  pl::Pipeline<uint16_t>* p16 = std::exchange(c.pl->pipeline16, nullptr);
  // One pixel at the origin lies inside the test frame, so the refusal comes from the missing
  // pipeline and not from the range check.
  EXPECT_EQ(E_UNEXPECTED, c.pl->SetABBAuxRect({0, 0, 1, 1}));
  // Both pointers go back before c is destroyed, so that it is torn down in the state it was built
  // in.
  c.pl->pipeline8 = p8;
  c.pl->pipeline16 = p16;
}

// A camera with its own processor gets each rectangle as x offset, width,
// offset from the device region's bottom and height.
TEST(Rects, ProcessorCopiesStayInsideTheDeviceRegion) {
  SwitchCamera c(f::kRaw8 | f::kIsp, devcap::kIspBlack);
  c.pl->ispActive = 1;
  c.pl->upsideDown = 0;
  c.cam->roi[0] = 100, c.cam->roi[1] = 100, c.cam->roi[2] = 1100, c.cam->roi[3] = 900;
  EXPECT_EQ(S_OK, c.pl->SetAEAuxRect({200, 300, 400, 500}));
  // The four RECT fields are reused: 200 - 100 = 100 across, width 200, 900 - 500 = 400 up from
  // the region's bottom, height 200.
  EXPECT_EQ((Calls{"AE(100,200,400,200)"}), c.cam->Take());
  EXPECT_EQ(S_FALSE, c.pl->SetAEAuxRect({200, 300, 400, 500}));
  EXPECT_EQ((Calls{"AE(100,200,400,200)"}), c.cam->Take()) << "sent again when unchanged";

  // Left 50 lies before the region's left edge at 100, but inside the frame, so the call still
  // answers S_OK.
  EXPECT_EQ(S_OK, c.pl->SetAWBAuxRect({50, 300, 400, 500}));
  EXPECT_TRUE(c.cam->Take().empty()) << "partly outside the region: kept, not sent";

  EXPECT_EQ(S_OK, c.pl->SetAuxRect({200, 200, 300, 300}));
  EXPECT_EQ((Calls{"AE(100,100,600,100)", "AWB(100,100,600,100)", "ABB(100,100,600,100)"}), c.cam->Take());
}

TEST(Rects, UpsideDownFramesTurnTheDeviceRegion) {
  SwitchCamera c(f::kRaw8 | f::kIsp);
  c.pl->ispActive = 1;
  c.pl->upsideDown = 1;
  c.cam->roi[2] = kW, c.cam->roi[3] = 1000;  // the device reads rows 0..999 of its own frame
  EXPECT_EQ(S_OK, c.pl->SetAEAuxRect({0, 0, 100, 100}));
  EXPECT_TRUE(c.cam->Take().empty()) << "the frame's top lies outside the turned region";
  // Turned over, rows 0..999 become rows 944..1943 of the frame. This rectangle fits, and its
  // distance from the bottom is 1944 - 1100 = 844.
  EXPECT_EQ(S_OK, c.pl->SetAEAuxRect({0, 1000, 100, 1100}));
  EXPECT_EQ((Calls{"AE(0,100,844,100)"}), c.cam->Take());

  c.pl->upsideDown = 0;
  EXPECT_EQ(S_OK, c.pl->SetAEAuxRect({0, 0, 100, 100}));
  // Without the turn the region ends at row 1000, so the distance is 1000 - 100 = 900.
  EXPECT_EQ((Calls{"AE(0,100,900,100)"}), c.cam->Take());
}

}  // namespace
}  // namespace vantrel::test
