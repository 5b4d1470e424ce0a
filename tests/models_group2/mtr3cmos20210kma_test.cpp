// MTR3CMOS20210KMA on a simulated board: its writes against its
// documentation's: the bring-up, the three readout modes binned and
// skipped, the line length with the sensor's timing pair, the exposure
// with the strobe delays it derives, the window, the bin/skip switch, the
// still switch with its exposure scaling, the trigger switch and the
// temperature.
#include "sensor4496_rows.h"

namespace vantrel::test {
namespace mtr3cmos20210kma_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x1570, kUsb2Row = 0x1571;
using board7425::ExpectBandwidthRows;
using board7425::kBulk;
using board7425::kFlush;
using sensor4496::FrameMemory8;
using sensor4496::kHold;
using sensor4496::kRelease;
using sensor4496::LineRows;

// The reduced modes' sensor rows after 0x023C.
const sony::Rows kReducedMode = {Br(0x02D0, 0xD0), Br(0x02D1, 0x08), Br(0x02D2, 0xD0), Br(0x02D3, 0x08),
                                 Br(0x02E2, 0x04), Br(0x02E3, 0x0C), Br(0x02E5, 0x04), Br(0x02E6, 0x10),
                                 Br(0x043E, 0x4B), Br(0x0721, 0xC9), Br(0x0722, 0xB0), Br(0x0746, 0x32)};

// Opened with the bin/skip setting `skip` (the catalogue's default skips).
void WithBinSkip(CmosCamera& cam, int32_t skip) {
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Pl().skip = static_cast<uint32_t>(skip);
}

TEST(Mtr3cmos20210kma, OpenReadsChipThenVersion) { board7425::ExpectOpenWithoutVersionByte(kUsb3Row, 0x30080043); }

TEST(Mtr3cmos20210kma, StartUpTranscript) {
  // clang-format off
  const sony::Rows expected = Join({
      {{'B', 0x1002, 0x0001}, {'B', 0x0200, 0}},
      sensor4496::kPrograms,
      sensor4496::kFullMode,
      {// The whole window: 4512 x 4576 on the sensor, 1124 x 4 by 4496 on the board.
       Br(0x0304, 0x03), Br(0x0320, 0), Br(0x0321, 0), Br(0x0322, 0), Br(0x0323, 0), Br(0x0324, 0xA0),
       Br(0x0325, 0x11), Br(0x0326, 0xE0), Br(0x0327, 0x11), {'B', 0x0800, 1124}, {'B', 0x0900, 4496},
       {'B', 0x0A00, 2}, {'B', 0x0B00, 91}, kBulk},
      FrameMemory8(4496, 4496), FrameMemory8(4496, 4496), LineRows(914, 0x03, 0x18), kFlush,
      {{'B', 0x1002, 0x0000}, {'B', 0x1002, 0x1000}, {'B', 0xEC32, 1}, {'B', 0xEE00, 1}, kBulk},
      kFlush,
  });
  // clang-format on
  CmosCamera cam(kUsb3Row);
  ExpectStartUp(cam, expected);
  ExpectStop(cam, {{'B', 0x1002, 0x0001}});
}

// The reduced modes, binned on the sensor (4 x 4 at twice the mode's
// coordinates) or skipped (the board crops), from the mode list on.
TEST(Mtr3cmos20210kma, ReducedModesBinnedAndSkipped) {
  // clang-format off
  const sony::Rows binnedCrop = {Br(0x0304, 0x03), Br(0x0320, 0), Br(0x0321, 0), Br(0x0322, 0),  Br(0x0323, 0),
                                 Br(0x0324, 0xD0), Br(0x0325, 0x08), Br(0x0326, 0xE8), Br(0x0327, 0x08)};
  // clang-format on
  const sony::Rows skippedCrop = {Br(0x0304, 0x00), Br(0x0305, 0x00)};
  const struct {
    const char* name;
    uint32_t res;
    int32_t skip;
    sony::Rows rows;
  } cases[] = {
      {"2 x 2 binned", 1, 0,
       Join({{Br(0x023C, 0x11)},
             kReducedMode,
             {{'B', 0x0400, 1}, {'B', 0x0D00, 0}, {'B', 0x0E00, 0}, kBulk},
             binnedCrop,
             {{'B', 0x0800, 560}, {'B', 0x0900, 2240}, kBulk, {'B', 0x0A00, 2}, {'B', 0x0B00, 46}},
             FrameMemory8(2240, 2240),
             FrameMemory8(2240, 2240),
             LineRows(492, 0, 0)})},
      {"4 x 4 binned", 2, 0,
       Join({{Br(0x023C, 0x11)},
             kReducedMode,
             {{'B', 0x0400, 3}, {'B', 0x0D00, 1}, {'B', 0x0E00, 4}, kBulk},
             binnedCrop,
             {{'B', 0x0800, 280}, {'B', 0x0900, 1120}, kBulk, {'B', 0x0A00, 0}, {'B', 0x0B00, 20}},
             FrameMemory8(1120, 1120),
             FrameMemory8(1120, 1120),
             LineRows(492, 0, 0)})},
      {"2 x 2 skipped", 1, 1,
       Join({{Br(0x023C, 0x09)},
             kReducedMode,
             {{'B', 0x0400, 1}, {'B', 0x0D00, 0}, {'B', 0x0E00, 0}, kBulk},
             skippedCrop,
             {{'B', 0x0800, 560}, {'B', 0x0900, 2240}, kBulk, {'B', 0x0A00, 2}, {'B', 0x0B00, 46}}})},
      {"4 x 4 skipped", 2, 1,
       Join({{Br(0x023C, 0x09)},
             kReducedMode,
             {{'B', 0x0400, 3}, {'B', 0x0D00, 1}, {'B', 0x0E00, 0}, kBulk},
             skippedCrop,
             {{'B', 0x0800, 280}, {'B', 0x0900, 1120}, kBulk, {'B', 0x0A00, 0}, {'B', 0x0B00, 20}}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kUsb3Row);
    WithBinSkip(cam, c.skip);
    ExpectStartUp(cam, c.rows, c.res, false);
  }
}

TEST(Mtr3cmos20210kma, LineLengthAndTimingPair) {
  ExpectBandwidthRows({
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 100, LineRows(914, 0x03, 0x18)},
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 80, LineRows(1142, 0x04, 0x28)},
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW12, 100, LineRows(1828, 0x08, 0xCA)},
      {kUsb3Row, 1, NX_PIXELFORMAT_RAW8, 100, LineRows(492, 0x00, 0x00)},  // below the last bound
      {kUsb3Row, 1, NX_PIXELFORMAT_RAW8, 93, LineRows(530, 0x02, 0x40)},   // 529 made even, at the last bound
      {kUsb3Row, 1, NX_PIXELFORMAT_RAW8, 94, LineRows(524, 0x00, 0x00)},
      {kUsb3Row, 2, NX_PIXELFORMAT_RAW12, 100, LineRows(894, 0x03, 0x6A)},
      {kUsb2Row, 0, NX_PIXELFORMAT_RAW12, 50, LineRows(40496, 0x0F, 0xFF)},
      {kUsb2Row, 2, NX_PIXELFORMAT_RAW8, 100, LineRows(4982, 0x0F, 0xFF)},
  });
}

// 2000 us at line 914 and 10.0 frames a second: frame 742,500,000 / 91,400
// = 8123. Video mode: offset 3 us, 1997 x 74.25 / 914 + 0.5 = 162 lines,
// shutter 7961; readout 914 x 50 x 4661 / 74.25 = 2,868,790 ticks; the
// first strobe delay counts back from the exposure start, (7961 + 4) x 914
// / 74.25 = 98,047 us. Trigger mode: offset 914 x 2 / 74.25 + 2.46 = 27
// us, 160 lines; the strobe delay the host set (500 us) as it is.
TEST(Mtr3cmos20210kma, ExposureWithDerivedStrobeDelays) {
  const sony::Rows timing = {{'B', 0xEC24, 0x2B}, {'B', 0xEC25, 0xC636}, {'B', 0xEC35, 0x4C}, {'B', 0xEC36, 0x4B40}};
  const sony::Rows frame = {Br(0x02D4, 0xBB), Br(0x02D5, 0x1F), Br(0x02D6, 0), kRelease};
  for (const bool trigger : {false, true}) {
    SCOPED_TRACE(trigger ? "trigger mode" : "video mode");
    CmosCamera cam(kUsb3Row);
    Started(cam, 0);
    if (trigger) {
      ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 1));
      int32_t out = 0;
      ASSERT_EQ(S_OK, Nerilux_IoControl(cam.handle, 0, 36, 500, &out));  // strobe delay
    }
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PRECISE_FRAMERATE, 100));
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(2000));
    // clang-format off
    const sony::Rows expected =
        trigger ? Join({{kHold, Br(0x0440, 0x1B), Br(0x0441, 0x1F), Br(0x0442, 0)}, frame,
                        {{'B', 0xEC05, 1}, {'B', 0xEC06, 0x815A}, {'B', 0xEC26, 1350}}, timing,
                        {{'B', 0xEC30, 0}, {'B', 0xEC31, 7963}, {'B', 0xEC1C, 0}, {'B', 0xEC1D, 25000},
                         {'B', 0xEC20, 0}, {'B', 0xEC21, 0}, kBulk}})
                : Join({{kHold, Br(0x0440, 0x19), Br(0x0441, 0x1F), Br(0x0442, 0)}, frame,
                        {{'B', 0xEC05, 1}, {'B', 0xEC06, 0x860A}, {'B', 0xEC26, 150}}, timing,
                        {{'B', 0xEC30, 0}, {'B', 0xEC31, 7961}, {'B', 0xEC1C, 0x4A}, {'B', 0xEC1D, 0xCDCE},
                         {'B', 0xEC20, 0}, {'B', 0xEC21, 0}, kBulk}});
    // clang-format on
    ExpectRows(SonyWrites(cam), expected);
  }
}

// The sensor crops wherever it bins, its column start from the right edge;
// skipping, the board crops from the left.
TEST(Mtr3cmos20210kma, Window) {
  const RECT rect{16, 8, 528, 264};
  const struct {
    const char* name;
    uint32_t res;
    int32_t skip;
    RECT rect;
    sony::Rows rows;
  } cases[] = {
      {"full",
       0,
       1,
       RECT{0, 0, 1000, 500},
       {Br(0x0304, 0x03),
        Br(0x0320, 0xA8),
        Br(0x0321, 0x0D),
        Br(0x0322, 0),
        Br(0x0323, 0),
        Br(0x0324, 0xF8),
        Br(0x0325, 0x03),
        Br(0x0326, 0x44),
        Br(0x0327, 0x02),
        {'B', 0x0800, 250},
        {'B', 0x0900, 500},
        {'B', 0x0A00, 2},
        {'B', 0x0B00, 91},
        kBulk}},
      {"2 x 2 binned",
       1,
       0,
       rect,
       {Br(0x0304, 0x03),
        Br(0x0320, 0xB0),
        Br(0x0321, 0x06),
        Br(0x0322, 0x08),
        Br(0x0323, 0),
        Br(0x0324, 0x10),
        Br(0x0325, 0x02),
        Br(0x0326, 0x28),
        Br(0x0327, 0x01),
        {'B', 0x0800, 128},
        {'B', 0x0900, 256},
        kBulk,
        {'B', 0x0A00, 2},
        {'B', 0x0B00, 46}}},
      {"4 x 4 binned",
       2,
       0,
       rect,  // x = 1120 - 528 = 592, doubled
       {Br(0x0304, 0x03),
        Br(0x0320, 0xA0),
        Br(0x0321, 0x04),
        Br(0x0322, 0x10),
        Br(0x0323, 0),
        Br(0x0324, 0x10),
        Br(0x0325, 0x04),
        Br(0x0326, 0x28),
        Br(0x0327, 0x02),
        {'B', 0x0800, 128},
        {'B', 0x0900, 256},
        kBulk,
        {'B', 0x0A00, 0},
        {'B', 0x0B00, 20}}},
      {"4 x 4 skipped",
       2,
       1,
       rect,
       {Br(0x0304, 0x00),
        Br(0x0305, 0x00),
        {'B', 0x0800, 128},
        {'B', 0x0900, 256},
        kBulk,
        {'B', 0x0A00, 4},
        {'B', 0x0B00, 28}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kUsb3Row);
    WithBinSkip(cam, c.skip);
    Started(cam, c.res);
    cam.Dev().WriteRoi(&c.rect);
    ExpectFromFirst(SonyWrites(cam), c.rows, false);
  }
}

// A bin/skip change sends the reduced mode's rows, then the region again
// (its window first); at full resolution the camera keeps it to itself.
TEST(Mtr3cmos20210kma, BinSkipSwitch) {
  const struct {
    const char* name;
    uint32_t res;
    int32_t to;
    sony::Rows rows;
  } cases[] = {
      {"2 x 2 to skipping", 1, 1, {{'B', 0x0D00, 0}, Br(0x023C, 0x09), kBulk, Br(0x0304, 0x00)}},
      {"4 x 4 to binning", 2, 0, {Br(0x023C, 0x11), {'B', 0x0D00, 1}, {'B', 0x0E00, 4}, kBulk, Br(0x0304, 0x03)}},
      {"4 x 4 to skipping", 2, 1, {Br(0x023C, 0x09), {'B', 0x0D00, 1}, {'B', 0x0E00, 0}, kBulk, Br(0x0304, 0x00)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kUsb3Row);
    WithBinSkip(cam, c.to ? 0 : 1);
    Started(cam, c.res);
    ASSERT_EQ(S_OK, cam.Pl().SetBinSkipMode(c.to));
    size_t at = 0;
    ExpectRows(SonyWrites(cam), c.rows, &at);
  }
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  EXPECT_EQ(S_OK, cam.Pl().SetBinSkipMode(0));
  EXPECT_TRUE(SonyWrites(cam).empty());
}

// Into a still mode the exposure is scaled by the pixels a binned mode adds
// into one (16 from full resolution into 4 x 4), skipping keeps it; back to
// the preview the camera's own exposure goes out. 16,000 us is 15,997 us
// after the 3 us offset; 1000 us is 997 us.
TEST(Mtr3cmos20210kma, StillSwitchScalesTheExposure) {
  const struct {
    const char* name;
    int32_t skip;
    uint32_t exposureTicks;
  } cases[] = {{"binned", 0, 997 * 50}, {"skipped", 1, 15997 * 50}};
  // The exposure ticks of the one exposure among `rows`.
  auto exposureTicks = [](const std::vector<StampedRow>& rows) {
    uint32_t ticks = 0;
    for (const StampedRow& r : rows) {
      if (r.row.kind == 'B' && r.row.reg == 0xEC05) ticks = uint32_t{r.row.value} << 16;
      if (r.row.kind == 'B' && r.row.reg == 0xEC06) ticks |= r.row.value;
    }
    return ticks;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kUsb3Row);
    WithBinSkip(cam, c.skip);
    Started(cam, 0);
    ASSERT_EQ(S_OK, Nerilux_put_ExpoTime(cam.handle, 16000));
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Api()->SwitchStillResolution(2, 1, 0));
    const std::vector<StampedRow> in = SonyWrites(cam);
    EXPECT_EQ(c.exposureTicks, exposureTicks(in));
    ASSERT_FALSE(in.empty());
    EXPECT_EQ((sony::Row{'B', 0x1002, 0x0001}), in.front().row);  // standby first
    // Out of standby, released, the frame memory flushed.
    ExpectEndsWith(in, {{'B', 0x1002, 0x0000}, {'B', 0x1002, 0x1000}, {'B', 0xB200, 1}, {'R', 0, 0}, {'B', 0xB200, 0}});
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Api()->SwitchStillResolution(2, 0, 0));
    EXPECT_EQ(15997u * 50, exposureTicks(SonyWrites(cam)));
    EXPECT_EQ(0, cam.Pl().resolution);
  }
}

TEST(Mtr3cmos20210kma, TriggerSwitchAndTemperature) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  cam.Dev().triggerMode = 1;
  cam.Dev().SetTriggerMode();
  // clang-format off
  ExpectFromFirst(SonyWrites(cam),
                  {{'Z', 0, 1}, {'P', 0, 10}, {'B', 0x1002, 0x0001}, {'B', 0x1002, 0x1001}, Br(0x0600, 0x0A),
                   {'B', 0x1002, 0x0000}, {'B', 0x1002, 0x1000}, {'B', 0xEC00, 1}, kBulk, {'B', 0xEC01, 5}},
                  false);
  // clang-format on
  // (100 - 51.784) x 160 / 21 = 367.4: 367 tenths.
  ASSERT_EQ(1, vsim_set_register(cam.id, 0x1294, 100));
  cam.Clear();
  int16_t tenths = 0;
  EXPECT_EQ(S_OK, cam.Dev().GetTemperature(&tenths));
  EXPECT_EQ(367, tenths);
  ExpectRows(SonyWrites(cam), {{'B', 0x1007, 0x9601}, {'B', 0x1007, 0x9600}});
}

}  // namespace mtr3cmos20210kma_test
}  // namespace vantrel::test
