// White balance, initial gains, the colour matrix, curves and linear tables
// on a simulated UCMOS01200KPA, read back from the pipeline they reach and from
// the camera's store.
#include "base/implcfg.h"
#include "pipeline/core/pipeline.h"
#include "pipeline/core/temp_tint.h"
#include "support/cmos_camera.h"

namespace vantrel::test {
namespace {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUcmos01200kpa = 0x110F;

// The model's own initial gains set to unity, so that equal current gains
// mean no white-balance tables.
struct ColourCamera : CmosCamera {
  // Opening may fail, hence the check on handle; each test asserts it again before using the
  // camera.
  ColourCamera() : CmosCamera(kUcmos01200kpa) {
    const uint16_t unity[3] = {256, 256, 256};
    if (handle) Api()->put_InitWBGain(unity);
  }
  // Dereferences without a check, so it is valid only while the camera has an 8-bit pipeline.
  pl::Pipeline<uint8_t>& P() const { return *Pl().pipeline8; }
  Implcfg& Store() const { return *Impl()->cfg; }
};

// Gains go to the pipeline as value + 128; the tables scale each channel
// against the weakest one.
TEST(WhiteBalance, GainsReachThePipelineAndTheStore) {
  ColourCamera c;
  ASSERT_NE(nullptr, c.handle);
  ASSERT_NE(nullptr, c.Pl().pipeline8);
  // Forces RGB gain mode, in which the store keeps the three offsets rather than a temperature and
  // tint pair.
  c.Store().tempTint = false;
  // One value inside the range and two beyond it: 200 + 128 = 328 is cut to 255, 0 gives 128, and
  // -300 + 128 = -172 is raised to 1.
  const int32_t gains[3] = {200, 0, -300};
  ASSERT_EQ(S_OK, c.Api()->put_WhiteBalanceGain(gains));
  EXPECT_EQ((std::vector<int>{255, 128, 1}), std::vector<int>(c.P().wbGains, c.P().wbGains + 3));
  EXPECT_TRUE(c.P().wbActive);
  EXPECT_EQ(2, c.P().wbTable[2][2]) << "the weakest channel keeps its samples";
  EXPECT_EQ(255, c.P().wbTable[1][2]) << "128 times as strong, clipped";
  if (c.Store().active()) {
    // The stored offsets come from the clamped gains, 255 - 128 and 1 - 128, not from the values
    // asked for. Each default differs from the expected value, so a missing key fails the test.
    EXPECT_EQ(127, c.Store().GetInt("WBGainR", 0));
    EXPECT_EQ(0, c.Store().GetInt("WBGainG", 1));
    EXPECT_EQ(-127, c.Store().GetInt("WBGainB", 0));
  }
  const int32_t even[3] = {5, 5, 5};
  ASSERT_EQ(S_OK, c.Api()->put_WhiteBalanceGain(even));
  EXPECT_FALSE(c.P().wbActive) << "equal gains need no tables";
}

TEST(WhiteBalance, TemperatureAndTintBecomeGains) {
  ColourCamera c;
  ASSERT_NE(nullptr, c.handle);
  ASSERT_EQ(S_OK, c.Api()->put_TempTint(3000, 1000));
  int want[3];
  pl::TempTint2Gain(3000, 1000, want);
  EXPECT_EQ(std::vector<int>(want, want + 3), std::vector<int>(c.P().wbGains, c.P().wbGains + 3));
  EXPECT_GT(c.P().wbGains[2], c.P().wbGains[0]) << "a warm light needs more blue";
  if (c.Store().active()) {
    EXPECT_EQ(3000, c.Store().GetInt("WhiteBalanceTemp", 0));
    EXPECT_EQ(1000, c.Store().GetInt("WhiteBalanceTint", 0));
  }
  EXPECT_EQ(S_OK, c.Api()->put_TempTint(6503, 1000));
  // Holds only because the constructor set the initial gains to unity; unequal ones would keep the
  // tables in use.
  EXPECT_FALSE(c.P().wbActive) << "daylight is neutral";
}

TEST(WhiteBalance, InitialGainsJoinTheCurrentOnes) {
  ColourCamera c;
  ASSERT_NE(nullptr, c.handle);
  // 256 is unity, so red enters at half strength. With equal current gains, green and blue are
  // then twice as strong as red, and a green sample of 100 becomes 200.
  const uint16_t lowRed[3] = {128, 256, 256};
  ASSERT_EQ(S_OK, c.Api()->put_InitWBGain(lowRed));
  EXPECT_EQ((std::vector<int>{128, 256, 256}), std::vector<int>(c.P().initialWbGains, c.P().initialWbGains + 3));
  EXPECT_EQ(200, c.P().wbTable[1][100]) << "green twice as strong as red";

  c.Pl().initWbEnabled = 0;
  // The same values as before, so the changed result can come only from the switch.
  const uint16_t again[3] = {128, 256, 256};
  ASSERT_EQ(S_OK, c.Api()->put_InitWBGain(again));
  EXPECT_EQ((std::vector<int>{256, 256, 256}), std::vector<int>(c.P().initialWbGains, c.P().initialWbGains + 3))
      << "switched off: unity";
}

TEST(Matrix, HostMatrixIsNormalisedAndNullRestoresTheModels) {
  ColourCamera c;
  ASSERT_NE(nullptr, c.handle);
  // Saved before the first change, as the final check compares against it.
  double model[9];
  std::copy(c.P().colorMatrix, c.P().colorMatrix + 9, model);
  // Each row is divided by its sum: 2 + 1 + 1 = 4 turns the first into 0.5, 0.25, 0.25, and the
  // others already add up to 1. Equal inputs therefore stay equal, and greys keep their colour.
  const double m[9] = {2, 1, 1, 0, 1, 0, 0, 0, 1};
  ASSERT_EQ(S_OK, c.Api()->put_ColorMatrix(m));
  const double want[9] = {0.5, 0.25, 0.25, 0, 1, 0, 0, 0, 1};
  for (int k = 0; k < 9; ++k) EXPECT_DOUBLE_EQ(want[k], c.P().colorMatrix[k]) << k;
  EXPECT_TRUE(c.P().colorMatrixActive);

  const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  ASSERT_EQ(S_OK, c.Api()->put_ColorMatrix(identity));
  EXPECT_FALSE(c.P().colorMatrixActive) << "the identity switches the stage off";

  ASSERT_EQ(S_OK, c.Api()->put_ColorMatrix(nullptr));
  for (int k = 0; k < 9; ++k) EXPECT_DOUBLE_EQ(model[k], c.P().colorMatrix[k]) << k;
}

TEST(Tables, LinearAndCurveTablesAreTheHosts) {
  ColourCamera c;
  ASSERT_NE(nullptr, c.handle);
  // Static because the pipeline keeps the host's pointer instead of a copy, as the address
  // comparison below shows; the table has to stay valid for as long as the camera may use it.
  static uint8_t linear8[256];
  const uint32_t version = c.P().rawVersion;
  ASSERT_EQ(S_OK, c.Api()->put_Linear(linear8, nullptr));
  EXPECT_EQ(linear8, c.P().rawTable8);
  EXPECT_EQ(version + 1, c.P().rawVersion) << "the pipeline reloads it";
  EXPECT_EQ(linear8, c.Pl().linearTable8);
  // This model takes a curve of its own.
  static uint8_t curve8[256];
  // The second table may be null here, as with put_Linear, and the curve is again held by address
  // in both the pipeline and the camera side.
  ASSERT_EQ(S_OK, c.Api()->put_Curve(curve8, nullptr));
  EXPECT_EQ(curve8, c.P().userCurve8);
  EXPECT_EQ(curve8, c.Pl().curveTable8);
}

}  // namespace
}  // namespace vantrel::test
