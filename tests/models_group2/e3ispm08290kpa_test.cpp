// E3ISPM08290KPA on a simulated board: its start-up, still switch and stop
// against the documentation's writes, and the rules its documentation gives
// edge cases for (exposure, gain, line length, black level, window,
// temperature).
#include "e3ispm08290kpa_transcripts.h"
#include "models/group02/catalogue_rows.h"
#include "support/group2_camera.h"

namespace vantrel::test {
namespace e3ispm08290kpa_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kRow = 0x15ED, kSecondRow = 0x15EE;

TEST(E3ispm08290kpa, OpensWithoutAChipCheckAndKeepsNoFpgaVersion) {
  CmosCamera cam(kRow);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  EXPECT_TRUE(cam.Reads(0x0A, 2).empty()) << "no board register is read at open";
  EXPECT_EQ(1u, cam.Reads(0x10, 1).size()) << "the board's version byte";
  uint16_t version = 0xFFFF;
  EXPECT_EQ(S_OK, cam.Dev().GetFpgaVersion(&version));
  EXPECT_EQ(0, version);
}

TEST(E3ispm08290kpa, StartStillSwitchAndStopWriteTheirPrograms) {
  CmosCamera cam(kRow);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  ExpectFromFirst(SonyWrites(cam), sensor3840::kKpaStart);

  cam.Clear();
  EXPECT_LE(0, cam.Impl()->SwitchStillResolution(1, 1, 0));
  ExpectRows(SonyWrites(cam), sensor3840::kKpaIntoBinned);
  EXPECT_EQ(1, cam.Pl().resolution);
  // Back to the preview's resolution when the still is done.
  EXPECT_LE(0, cam.Impl()->SwitchStillResolution(1, 0, 0));
  EXPECT_EQ(0, cam.Pl().resolution);

  cam.Clear();
  EXPECT_LE(0, cam.Api()->StopCamera());
  ExpectRows(SonyWrites(cam), sensor3840::kKpaStop);
}

TEST(E3ispm08290kpa, ExposureToShutterFrameAndLineLength) {
  using sensor3840::Exposure;
  // A camera just opened: line 1000, window 2160 rows, full resolution.
  {
    CmosCamera cam(kRow);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    cam.Clear();
    // clang-format off
    ExpectWrites(cam, {
        // 743 lines of a 2250-line frame.
        {"10 ms", [](Cam& c) { return c.SetExpoTime(10000); }, Exposure(1507, 2250, 1000, true)},
        // 1,113,750 lines: halved once, the line doubled, the frame stretched.
        {"15 s", [](Cam& c) { return c.SetExpoTime(15000000); }, Exposure(8, 556883, 2000, true)},
        // 2,227,500 lines: halved twice.
        {"30 s", [](Cam& c) { return c.SetExpoTime(30000000); }, Exposure(8, 556883, 4000, true)},
        // No lines at all: two.
        {"0 us", [](Cam& c) { return c.SetExpoTime(0); }, Exposure(2248, 2250, 1000, true)},
    });
    // clang-format on
  }
  // Binned at speed 2 (line 826) with a 1080-row window: the frame stays
  // 2250 lines whatever the window; 1000 us is 90 lines.
  CmosCamera cam(kRow);
  Started(cam, 1);
  ExpectWrites(cam, {{"binned 1 ms", [](Cam& c) { return c.SetExpoTime(1000); }, Exposure(2160, 2250, 826, true)}});
}

TEST(E3ispm08290kpa, GainCodesInBothConversionGains) {
  using sensor3840::Gain;
  CmosCamera cam(kRow);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  // The camera starts in HCG, where the gain counts 1.67 times.
  // clang-format off
  ExpectWrites(cam, {
      {"100 HCG", [](Cam& c) { return c.SetExpoGain(100); }, Gain(14, true)},
      {"5000 HCG", [](Cam& c) { return c.SetExpoGain(5000); }, Gain(128, true)},
  });
  // clang-format on
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_CG, 0));
  // clang-format off
  ExpectWrites(cam, {
      {"100 LCG", [](Cam& c) { return c.SetExpoGain(100); }, Gain(0, true)},
      {"1000 LCG", [](Cam& c) { return c.SetExpoGain(1000); }, Gain(66, true)},
      {"5000 LCG", [](Cam& c) { return c.SetExpoGain(5000); }, Gain(113, true)},
      // Below unity (outside the range) there is no code: 0, not a wrapped negative one.
      {"50 LCG", [](Cam& c) { return c.SetExpoGain(50); }, Gain(0, true)},
  });
  // clang-format on
  // The conversion-gain switch writes its register, then the gain again.
  for (const auto& [mode, value] : {std::pair<int32_t, uint16_t>{2, 1}, {0, 0}}) {
    SCOPED_TRACE(mode);
    cam.Clear();
    cam.Dev().SetCG(mode);
    const std::vector<StampedRow> rows = SonyWrites(cam);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ((sony::Row{'S', 0x3030, value}), rows.front().row);
  }
}

TEST(E3ispm08290kpa, LineLengthBySpeedResolutionAndDepth) {
  // Both rows are on a link faster than USB 2.0: high bit depth picks its
  // own full-resolution column and nothing is doubled.
  // clang-format off
  ExpectLineLengths({
      {kRow, 0, NX_PIXELFORMAT_RAW8, 0, 3280},        {kRow, 0, NX_PIXELFORMAT_RAW8, 2, 1100},
      {kRow, 0, NX_PIXELFORMAT_RAW8, 4, 730},         {kRow, 0, NX_PIXELFORMAT_RAW8, 7, 500},
      {kRow, 0, NX_PIXELFORMAT_RAW12, 0, 6560},       {kRow, 0, NX_PIXELFORMAT_RAW12, 3, 1640},
      {kRow, 0, NX_PIXELFORMAT_RAW12, 5, 500},        {kRow, 1, NX_PIXELFORMAT_RAW12, 1, 1092},
      {kRow, 1, NX_PIXELFORMAT_RAW8, 4, 546},         {kSecondRow, 0, NX_PIXELFORMAT_RAW12, 2, 2200},
      {kSecondRow, 1, NX_PIXELFORMAT_RAW8, 0, 1652},  {kSecondRow, 0, NX_PIXELFORMAT_RAW8, 7, 500},
  }, [](uint16_t line) { return sensor3840::LineLength(line, true); });
  // clang-format on
}

TEST(E3ispm08290kpa, BlackLevelByDepth) {
  CmosCamera cam(kRow);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  // 8 bits: four times the level, two bits above the low byte.
  // clang-format off
  ExpectWrites(cam, {
      {"255", [](Cam& c) { return c.SetBlackLevel(255); }, {{'S', 0x30DC, 0xFC}, {'S', 0x30DD, 3}}},
      {"300", [](Cam& c) { return c.SetBlackLevel(300); }, {{'S', 0x30DC, 0xB0}, {'S', 0x30DD, 0}}},
  });
  // clang-format on
  // High bit depth: a quarter of the level.
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12));
  ExpectWrites(cam, {{"1000", [](Cam& c) { return c.SetBlackLevel(1000); }, {{'S', 0x30DC, 0xFA}, {'S', 0x30DD, 0}}}});
}

TEST(E3ispm08290kpa, RegionRules) {
  const struct {
    uint32_t res;
    RECT in, out;
  } cases[] = {
      {0, {0, 0, 0, 0}, {0, 0, 3840, 2160}},                    // the full frame
      {0, {10, 10, 110, 500}, {0, 8, 256, 500}},                // widened to 256 to the right
      {0, {3800, 2000, 3840, 2160}, {3584, 1788, 3840, 2160}},  // grown towards the origin at the far edges
      {0, {64, 40, 1024, 1000}, {64, 40, 1024, 1000}},          // aligned and large enough: unchanged
      {1, {10, 10, 30, 30}, {8, 8, 32, 32}},                    // binned: only aligned to 4
  };
  for (const auto& c : cases) ExpectNormalized(kRow, c.res, c.in, c.out);
}

TEST(E3ispm08290kpa, WindowCountsColumnsFromTheFarEdgeAtFullResolution) {
  // 512 x 400 at (256, 100): the sensor's x is 3840 - 768 = 3072.
  // clang-format off
  ExpectWindowWrites(kRow, 0, {256, 100, 768, 500},
                     {{'S', 0x303C, 0x00}, {'S', 0x303D, 0x0C}, {'S', 0x303E, 0x30}, {'S', 0x303F, 0x02},
                      {'S', 0x3044, 0x64}, {'S', 0x3045, 0x00}, {'S', 0x3046, 0xC0}, {'S', 0x3047, 0x01},
                      {'B', 0x0800, 128}, {'B', 0x0900, 400}, {'B', 0x0A00, 8}, {'B', 0x0B00, 19}, {'K', 0, 0}});
  // clang-format on
  // Binned, the board alone crops 400 x 360 at (100, 40).
  ExpectWindowWrites(kRow, 1, {100, 40, 500, 400},
                     {{'B', 0x0800, 100}, {'B', 0x0900, 360}, {'B', 0x0A00, 26}, {'B', 0x0B00, 49}, {'K', 0, 0}});
}

TEST(E3ispm08290kpa, TemperatureFromTheBoardOrAFailure) {
  CmosCamera cam(kRow);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  int16_t t = 0;
  EXPECT_EQ(S_OK, cam.Dev().GetTemperature(&t));
  EXPECT_EQ(250, t);                                            // the simulated board's 25.0 degrees
  ASSERT_EQ(1, vsim_fault(cam.id, VSIM_FAULT_CONTROL, 31, 2));  // the request and its one retry
  t = 12345;
  EXPECT_EQ(E_FAIL, cam.Dev().GetTemperature(&t));
  EXPECT_EQ(12345, t);
  EXPECT_EQ(E_POINTER, cam.Dev().GetTemperature(nullptr));
}

TEST(E3ispm08290kpa, RunsOnlyAgainstTheSimulatorLikeItsSibling) {
  // Their initial programs are known only in part; E3ISPM19850KPA's are whole.
  EXPECT_TRUE(Group02SimulatorOnly("E3ISPM08290KPA"));
  EXPECT_TRUE(Group02SimulatorOnly("SCMOS08290KMA"));
  EXPECT_FALSE(Group02SimulatorOnly("E3ISPM19850KPA"));
}

}  // namespace e3ispm08290kpa_test
}  // namespace vantrel::test
