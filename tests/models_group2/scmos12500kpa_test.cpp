// SCMOS12500KPA on a simulated board: its start-up, settings, stop and
// conversion-gain programs against the documentation's writes, and the
// rules its documentation gives edge cases for (window, line time,
// temperature).
#include "scmos12500kpa_transcripts.h"
#include "support/group2_camera.h"

namespace vantrel::test {
namespace scmos12500kpa_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

// Only the line-time test uses the USB 2 row; all other tests here run on the USB 3 row.
constexpr uint16_t kUsb3Row = 0x15D3, kUsb2Row = 0x15D4;

// The rows from the first one of `expected` on.
void ExpectFrom(const std::vector<StampedRow>& rows, const sony::Rows& expected, bool whole) {
  // The search compares kind, register and value, so `expected` must not be empty and its first
  // row must be one that no earlier operation writes with the same value. Without a match, `tail`
  // is empty.
  size_t at = 0;
  while (at < rows.size() && !(rows[at].row == expected[0])) ++at;
  const std::vector<StampedRow> tail(rows.begin() + static_cast<long>(at), rows.end());
  // A position is passed when more rows may follow the expected ones; `whole` passes none, as for
  // a complete list.
  size_t done = 0;
  ExpectRows(tail, expected, whole ? nullptr : &done);
}

TEST(Scmos12500kpa, StartUpWritesItsProgramsInOrder) {
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  // Drops the rows the open wrote, so the search can't match one of them.
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  ExpectFrom(SonyWrites(cam), scmos12500::kStart, true);
}

TEST(Scmos12500kpa, SettingsTriggerFlushAndStop) {
  CmosCamera cam(kUsb3Row);
  Started(cam);
  // The camera starts in HCG (its default conversion gain).
  // clang-format off
  ExpectWrites(cam, {
      {"100 ms", [](Cam& c) { return c.SetExpoTime(100000); }, scmos12500::kExposure100ms},
      {"9 us", [](Cam& c) { return c.SetExpoTime(9); }, scmos12500::kExposure9us},
      {"gain 15000 HCG", [](Cam& c) { return c.SetExpoGain(15000); }, scmos12500::Gain(159)},
      {"gain 100 HCG", [](Cam& c) { return c.SetExpoGain(100); }, scmos12500::Gain(14)},
      {"black 255", [](Cam& c) { return c.SetBlackLevel(255); }, scmos12500::kBlack255},
      {"trigger 3", [](Cam& c) { return c.Trigger(3); }, scmos12500::kTrigger3},
      {"flush", [](Cam& c) { return c.DdrFlush(); }, scmos12500::kFlush},
  });
  // clang-format on
  cam.Clear();
  // SetTriggerMode takes no argument, so the mode goes into the device's field first. The field is
  // put back to 0 before the stop is checked.
  cam.Dev().triggerMode = 1;
  cam.Dev().SetTriggerMode();
  ExpectRows(SonyWrites(cam), scmos12500::kIntoTriggerMode);
  cam.Dev().triggerMode = 0;
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Api()->StopCamera());
  ExpectRows(SonyWrites(cam), scmos12500::kStop);
}

TEST(Scmos12500kpa, ConversionGainTablesAndLowGainCodes) {
  CmosCamera cam(kUsb3Row);
  Started(cam);
  // The camera starts in HCG, so going to HDR first makes the later SetCG(1) a real change of
  // register set.
  cam.Dev().SetCG(2);
  ExpectFrom(SonyWrites(cam), scmos12500::kHdrTable, false);
  cam.Clear();
  cam.Dev().SetCG(1);
  ExpectFrom(SonyWrites(cam), scmos12500::kLinearTableHcg, false);
  // In LCG the gain counts as it is: 100 % is code 0, 15000 % code 145.
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_CG, 0));
  // 15000 % is 20 log10(150) = 43.5 dB, or 145 whole steps of 0.3 dB. In HCG the factor 1.67 makes
  // it 47.98 dB, and 159.9 steps are cut to 159.
  for (const auto& [gain, code] : {std::pair<uint16_t, uint16_t>{100, 0}, {15000, 145}}) {
    SCOPED_TRACE(gain);
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetExpoGain(gain));
    ExpectRows(SonyWrites(cam), scmos12500::Gain(code));
  }
}

TEST(Scmos12500kpa, RegionRules) {
  // In these cases left falls to a multiple of 16 and top to a multiple of 4, so (10, 10) becomes
  // (0, 8). At the far edge 320 x 32 no longer fits, so the origin moves back to 3536 - 320 = 3216
  // and 3536 - 32 = 3504.
  const struct {
    RECT in, out;
  } cases[] = {
      {{0, 0, 0, 0}, {0, 0, 3536, 3536}},                    // the full frame
      {{10, 10, 100, 20}, {0, 8, 320, 40}},                  // aligned, then grown to 320 x 32
      {{3500, 3520, 3536, 3536}, {3216, 3504, 3536, 3536}},  // grown towards the origin at the far edge
      {{16, 4, 512, 400}, {16, 4, 512, 400}},                // large enough and aligned: unchanged
  };
  for (const auto& c : cases) ExpectNormalized(kUsb3Row, 0, c.in, c.out);
}

TEST(Scmos12500kpa, LineTimeBySpeedLinkAndDepth) {
  struct Case {
    uint16_t product;
    int32_t format;
    uint16_t level, lineTime;
  };
  // At levels 0 to 2, 16 bits double the 8-bit time and USB 2 takes 20 times the USB 3 time: 1360,
  // 2720, 27200, 54400. Level 3 follows neither rule.
  const Case cases[] = {
      {kUsb3Row, NX_PIXELFORMAT_RAW8, 0, 1360},   {kUsb3Row, NX_PIXELFORMAT_RAW8, 1, 904},
      {kUsb3Row, NX_PIXELFORMAT_RAW8, 2, 450},    {kUsb3Row, NX_PIXELFORMAT_RAW8, 3, 500},
      {kUsb3Row, NX_PIXELFORMAT_RAW16, 0, 2720},  {kUsb3Row, NX_PIXELFORMAT_RAW16, 1, 1808},
      {kUsb3Row, NX_PIXELFORMAT_RAW16, 2, 900},   {kUsb3Row, NX_PIXELFORMAT_RAW16, 3, 500},
      {kUsb2Row, NX_PIXELFORMAT_RAW8, 0, 27200},  {kUsb2Row, NX_PIXELFORMAT_RAW8, 2, 9000},
      {kUsb2Row, NX_PIXELFORMAT_RAW8, 3, 500},    {kUsb2Row, NX_PIXELFORMAT_RAW16, 0, 54400},
      {kUsb2Row, NX_PIXELFORMAT_RAW16, 1, 36160}, {kUsb2Row, NX_PIXELFORMAT_RAW16, 3, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.product << std::dec << ", format " << c.format << ", level "
                                    << c.level);
    // A new camera for each case keeps the format and level of one from reaching the next.
    CmosCamera cam(c.product);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, c.format));
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetSpeed(c.level));
    const std::vector<StampedRow> rows = SonyWrites(cam);
    ASSERT_FALSE(rows.empty());
    // The frame memory is laid out before the line time is written, so the line time is the last
    // row.
    EXPECT_EQ((sony::Row{'B', 0x0700, c.lineTime}), rows.back().row);
  }
}

TEST(Scmos12500kpa, TemperatureFromTheBoardRegister) {
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  struct Case {
    uint16_t raw;
    int16_t tenths;
  };
  // An 11-bit two's-complement count of 1/8 degC in the top bits.
  const Case cases[] = {{0x3200, 500}, {0x0020, 1}, {0xFC00, -40}, {0x8000, -1280}, {0x0000, 0}};
  // One degree is 256 raw counts: 0x3200 is 12800 / 256 = 50.0 degC, or 500 tenths. The smallest
  // step, 0x0020, is 0.125 degC and its 1.25 tenths are cut to 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.raw);
    ASSERT_EQ(S_OK, cam.Dev().bWriteReg(0x1F09, c.raw));
    // No case expects this start value, so a reading that is never stored fails, even where 0 is
    // expected.
    int16_t t = 12345;
    EXPECT_EQ(S_OK, cam.Dev().GetTemperature(&t));
    EXPECT_EQ(c.tenths, t);
  }
}

}  // namespace scmos12500kpa_test
}  // namespace vantrel::test
