// E3ISPM19850KPA on a simulated board: its open, start-up, still switch and
// stop against the documentation's writes, and the edge cases its
// documentation names (exposure, gain, line length, window offsets, region
// rules).
#include "e3ispm19850kpa_transcripts.h"
#include "support/group2_camera.h"

namespace vantrel::test {
namespace e3ispm19850kpa_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x1556, kUsb2Row = 0x1557;

TEST(E3ispm19850kpa, OpenChecksTheChipThenKeepsTheFpgaVersion) {
  CmosCamera cam(kUsb3Row, [](VsimConfig& c) { c.boardVersion = 0x0217; });
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ExpectOpenReads(cam, 0xFF00, 0xFE00, 0x0217);
}

TEST(E3ispm19850kpa, StartStillSwitchAndStopWriteTheirPrograms) {
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  ExpectFromFirst(SonyWrites(cam), e3ispm19850::Start());

  cam.Clear();
  EXPECT_EQ(S_OK, cam.Impl()->SwitchStillResolution(2, 1, 0));
  ExpectRows(SonyWrites(cam), e3ispm19850::IntoThirds());
  EXPECT_EQ(S_OK, cam.Impl()->SwitchStillResolution(2, 0, 0));
  EXPECT_EQ(0, cam.Pl().resolution);

  cam.Clear();
  EXPECT_EQ(S_OK, cam.Api()->StopCamera());
  ExpectRows(SonyWrites(cam), {{'S', 0x3000, 1}});
}

TEST(E3ispm19850kpa, ExposureToShutterFrameAndLineLength) {
  using e3ispm19850::Exposure;
  // A camera just opened: line 2320, window 3648 rows.
  struct Case {
    uint32_t res;
    uint32_t micros;
    sony::Rows rows;
  };
  // clang-format off
  const Case cases[] = {
      {0, 10000, Exposure(3483, 3793, 2320)},   // 310 lines
      {1, 10000, Exposure(7178, 7488, 2320)},   // the 2 x 2 frame of a 3648-row window
      {2, 10000, Exposure(11186, 11496, 2320)}, // the 3 x 3 frame
      {0, 0, Exposure(3789, 3793, 2320)},       // at least four lines
      {0, 15000000, Exposure(11, 465521, 2320)},
      // t x 72 needs more than 32 bits: 1,862,068 lines, halved once.
      {0, 60000000, Exposure(11, 931038, 4640)},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "res " << c.res << ", " << c.micros << " us");
    CmosCamera cam(kUsb3Row);
    OpenedAt(cam, c.res, NX_PIXELFORMAT_RAW8);
    ExpectWrites(cam, {{"exposure", [&c](Cam& d) { return d.SetExpoTime(c.micros); }, c.rows}});
  }
  // Speed 3 (line 740): 15 s is 1,459,459 lines, halved once on a line of 1480.
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, cam.Dev().SetSpeed(3));
  ExpectWrites(cam, {{"15 s", [](Cam& d) { return d.SetExpoTime(15000000); }, Exposure(11, 729733, 1480)}});
}

TEST(E3ispm19850kpa, ReciprocalGainCodes) {
  using e3ispm19850::Gain;
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  // clang-format off
  ExpectWrites(cam, {
      {"100", [](Cam& c) { return c.SetExpoGain(100); }, Gain(0)},
      {"200", [](Cam& c) { return c.SetExpoGain(200); }, Gain(1024)},
      {"1000", [](Cam& c) { return c.SetExpoGain(1000); }, Gain(1844)},
      {"5000", [](Cam& c) { return c.SetExpoGain(5000); }, Gain(2008)},
      {"0 counts as 1 %", [](Cam& c) { return c.SetExpoGain(0); }, Gain(0)},
  });
  // clang-format on
}

TEST(E3ispm19850kpa, LineLengthBySpeedModeLinkAndDepth) {
  // clang-format off
  ExpectLineLengths({
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 0, 2400},   {kUsb3Row, 0, NX_PIXELFORMAT_RAW12, 1, 3120},
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW12, 5, 740},   {kUsb3Row, 1, NX_PIXELFORMAT_RAW8, 2, 362},
      {kUsb3Row, 1, NX_PIXELFORMAT_RAW12, 0, 1040},  {kUsb3Row, 2, NX_PIXELFORMAT_RAW12, 0, 568},
      {kUsb2Row, 0, NX_PIXELFORMAT_RAW12, 5, 1480},  {kUsb2Row, 0, NX_PIXELFORMAT_RAW8, 0, 20000},
      {kUsb2Row, 0, NX_PIXELFORMAT_RAW12, 0, 40000}, {kUsb2Row, 2, NX_PIXELFORMAT_RAW12, 1, 7560},
      {kUsb2Row, 1, NX_PIXELFORMAT_RAW8, 2, 3620},
  }, e3ispm19850::LineLength);
  // clang-format on
}

TEST(E3ispm19850kpa, WindowOffsetsByMode) {
  using e3ispm19850::WindowRows;
  struct Case {
    const char* name;
    uint32_t res;
    RECT rect;
    e3ispm19850::Window window;
  };
  const Case cases[] = {
      // 720 x 400 at (600, 1000): X 720, V (3694 - 400) / 8 = 411.
      {"full", 0, {600, 1000, 1320, 1400}, {0x30, 720, 1000, 411, 416, 432, 0x10, 180, 400, 4, 16}},
      // The full 2 x 2 height: V 0.
      {"binned full height", 1, {0, 0, 2736, 1824}, {0x70, 120, 0, 0, 1840, 1844, 0x04, 684, 1824, 2, 8}},
      // Taller than the mode's rows: V -2 in 16-bit two's complement; X = 2 x 12 + 120.
      {"binned taller", 1, {12, 2, 2748, 1842}, {0x70, 144, 2, 0xFFFE, 1856, 1860, 0x04, 684, 1840, 2, 8}},
      // -3 / 8 rounds toward zero.
      {"binned three taller", 1, {0, 0, 2736, 1827}, {0x70, 120, 0, 0, 1843, 1847, 0x04, 684, 1827, 2, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectWindowWrites(kUsb3Row, c.res, c.rect, WindowRows(c.window));
  }
}

TEST(E3ispm19850kpa, RegionRules) {
  const struct {
    uint32_t res;
    RECT in, out;
  } cases[] = {
      {0, {100, 100, 400, 600}, {96, 100, 816, 600}},           // widened to 720 to the right
      {0, {0, 0, 0, 400}, {0, 0, 720, 400}},                    // no width at all
      {2, {0, 0, 0, 0}, {0, 0, 1824, 1216}},                    // the whole 3 x 3 frame
      {1, {2700, 1800, 2736, 1824}, {2016, 1452, 2736, 1824}},  // grown towards the origin at the far edges
      {1, {13, 6, 1500, 900}, {12, 4, 1500, 900}},              // aligned to 12 and 4, large enough
  };
  for (const auto& c : cases) ExpectNormalized(kUsb3Row, c.res, c.in, c.out);
}

}  // namespace e3ispm19850kpa_test
}  // namespace vantrel::test
