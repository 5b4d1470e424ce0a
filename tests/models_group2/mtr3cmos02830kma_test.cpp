// MTR3CMOS02830KMA on a simulated board: its writes against its
// documentation's in each readout (full, 960 x 732 binned in the sensor,
// 960 x 732 skipped and cropped by the board): the bring-up, the switch
// between binning and skipping, regions on the sensor's mirrored axis, line
// times, the frame-rate bounds and an exposure against the 16-line floor.
#include "io_board_74_rows.h"

namespace vantrel::test {
namespace mtr3cmos02830kma_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x1554, kUsb2Row = 0x1555;

// The sensor's readout registers 0x023C, 0x0430 and 0x0400 of each mode.
const sony::Rows kFull = {Br(0x023C, 0x00), Br(0x0430, 0x41), Br(0x0400, 0x24)};
const sony::Rows kBinned = {Br(0x023C, 0x02), Br(0x0430, 0x31), Br(0x0400, 0x2C)};
const sony::Rows kSkipped = {Br(0x023C, 0x11), Br(0x0430, 0x41), Br(0x0400, 0x24)};

struct Mode {
  const char* name;
  uint32_t res;
  int32_t skip;
};
constexpr Mode kIndex0 = {"full", 0, 1}, kBin = {"binned", 1, 0}, kSkip = {"skipped", 1, 1};

// Started at the mode, its transcript cleared.
void StartedIn(CmosCamera& cam, const Mode& m) {
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_LE(0, Nerilux_put_Mode(cam.handle, m.skip));
  Started(cam, m.res);
}

TEST(Mtr3cmos02830kma, StartUpInEachReadout) {
  const struct {
    Mode mode;
    sony::Rows readout, lines, window, ddr;
  } cases[] = {
      // 2,838,400-byte frames, 179 slots, 177,148 packets.
      {kIndex0,
       kFull,
       {Br(0x02E2, 0x08), Br(0x02E3, 0x08), kRelease, {'B', 0x0400, 0}},
       SensorWindow(1936, 1464, 0, 0, 1, 22),
       {{'B', 0xB600, 179},
        {'B', 0xB800, 0x4F80},
        {'B', 0xBA00, 43},
        {'B', 0xBC00, 0x9680},
        {'B', 0xBE00, 0x1E48},
        {'K', 0, 0},
        {'B', 0x5A00, 0x3C00},
        {'B', 0x5C00, 2767}}},
      // 706,816-byte frames, 723 slots, 43,924 packets.
      {kBin,
       kBinned,
       {Br(0x02E2, 0x10), Br(0x02E3, 0x0C), kRelease, {'B', 0x0400, 1}},
       SensorWindow(960, 732, 0, 0, 2, 17),
       {{'B', 0xB600, 723},
        {'B', 0xB800, 0xC900},
        {'B', 0xBA00, 10},
        {'B', 0xBC00, 0xAB00},
        {'B', 0xBE00, 0x1E75},
        {'K', 0, 0},
        {'B', 0x5A00, 0x1400},
        {'B', 0x5C00, 686}}},
      {kSkip,
       kSkipped,
       {Br(0x02E2, 0x10), Br(0x02E3, 0x0C), kRelease, {'B', 0x0400, 1}},
       BoardWindow(960, 732, 0, 0, 14),
       {{'B', 0xB600, 723},
        {'B', 0xB800, 0xC900},
        {'B', 0xBA00, 10},
        {'B', 0xBC00, 0xAB00},
        {'B', 0xBE00, 0x1E75},
        {'K', 0, 0},
        {'B', 0x5A00, 0x1400},
        {'B', 0x5C00, 686}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode.name);
    // clang-format off
    const sony::Rows expected = Join({
        // The start program as far as it is known: its first and last rows.
        {Br(0x0210, 0x81), Br(0x1928, 0x01), {'K', 0, 0}},
        kClockRows,
        SetupRows(0, 1, 1, 1),
        {kHold}, c.readout, c.lines, {{'K', 0, 0}}, c.window, c.ddr,
        {{'U', 0, 0}, Br(0x0200, 0x00), {'P', 0, 25}, Br(0x020C, 0x00)},
    });
    // clang-format on
    CmosCamera cam(kUsb3Row);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    ASSERT_LE(0, Nerilux_put_Mode(cam.handle, c.mode.skip));
    ExpectStartUp(cam, expected, c.mode.res, false);
  }
}

// In the 960 x 732 mode the switch rewrites the readout at once and the
// region (the whole frame) again; at full resolution it is only kept.
TEST(Mtr3cmos02830kma, BinSkipSwitch) {
  const struct {
    const char* name;
    Mode from;
    int32_t to;
    sony::Rows rows;
  } cases[] = {
      {"bin to skip", kBin, 1, Join({{kHold}, kSkipped, {kRelease, {'K', 0, 0}}, BoardWindow(960, 732, 0, 0, 14)})},
      {"skip to bin", kSkip, 0, Join({{kHold}, kBinned, {kRelease, {'K', 0, 0}}, SensorWindow(960, 732, 0, 0, 2, 17)})},
      {"full resolution", kIndex0, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kUsb3Row);
    StartedIn(cam, c.from);
    EXPECT_EQ(S_OK, Nerilux_put_Mode(cam.handle, c.to));
    if (c.rows.empty()) {
      EXPECT_TRUE(SonyWrites(cam).empty());
    } else {
      ExpectFromFirst(SonyWrites(cam), c.rows, false);
    }
  }
}

// Regions on the sensor count from its bottom edge (the mode's height less
// the region's bottom); skipping, the board crops from the top.
TEST(Mtr3cmos02830kma, RegionsOnTheSensorsAxis) {
  const struct {
    Mode mode;
    RECT rect;
    sony::Rows rows;
  } cases[] = {
      {kIndex0, {0, 0, 960, 400}, SensorWindow(960, 400, 0, 1064, 1, 22)},
      {kBin, {64, 32, 320, 232}, SensorWindow(256, 200, 64, 500, 2, 17)},
      {kSkip, {64, 32, 320, 232}, BoardWindow(256, 200, 64, 32, 14)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode.name);
    CmosCamera cam(kUsb3Row);
    StartedIn(cam, c.mode);
    cam.Dev().WriteRoi(&c.rect);
    ExpectFromFirst(SonyWrites(cam), c.rows, false);
  }
}

// Line clocks at full bandwidth by row, mode and depth; the fastest frame
// rate in video mode, 742,500,000 / (shortest frame x line), with the
// shortest frame 796 lines when skipping whatever the window, the window
// height + 80 when binning; the slowest is 1 on every row.
TEST(Mtr3cmos02830kma, LineTimesAndFrameRateBounds) {
  const struct {
    uint16_t product;
    Mode mode;
    int32_t format;
    RECT rect;  // all zero: the whole frame
    uint16_t line;
    uint32_t fastest;
  } cases[] = {
      {kUsb3Row, kIndex0, NX_PIXELFORMAT_RAW8, {}, 402, 1211},  // 401 made even; 1524 lines
      {kUsb3Row, kIndex0, NX_PIXELFORMAT_RAW12, {}, 716, 680},
      {kUsb3Row, kSkip, NX_PIXELFORMAT_RAW8, {}, 220, 4239},  // 796 lines
      {kUsb3Row, kSkip, NX_PIXELFORMAT_RAW8, {0, 0, 960, 100}, 220, 4239},
      {kUsb3Row, kBin, NX_PIXELFORMAT_RAW8, {}, 220, 4156},                 // 812 lines
      {kUsb3Row, kBin, NX_PIXELFORMAT_RAW8, {0, 0, 960, 100}, 220, 18750},  // 180 lines
      {kUsb3Row, kBin, NX_PIXELFORMAT_RAW12, {}, 354, 2583},
      {kUsb2Row, kSkip, NX_PIXELFORMAT_RAW8, {}, 2078, 448},
      {kUsb2Row, kIndex0, NX_PIXELFORMAT_RAW12, {}, 8512, 57},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.product << ", " << c.mode.name << ", format " << c.format << ", "
                                    << c.rect.bottom);
    CmosCamera cam(c.product);
    StartedIn(cam, c.mode);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, c.format));
    if (c.rect.bottom) cam.Dev().WriteRoi(&c.rect);
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetBandwidth(100, false));
    ExpectFromFirst(SonyWrites(cam), LineRows(c.line));
    EXPECT_EQ(c.fastest, cam.Dev().GetMaxFrameRate());
    EXPECT_EQ(1u, cam.Dev().GetMinFrameRate());
  }
}

// Skipping at line 220 and 423.9 frames a second: a frame of 796 lines.
// 2319 us is 781 lines, within 16 of the frame's end: the frame follows the
// exposure (793 lines) and the shutter keeps its floor of 16. Readout 792
// lines: 220 x 50 x 792 / 74.25 = 117,333 ticks; loop 2359 x 50; the
// strobe counts back from (16 + 4) x 220 / 74.25 = 59 us.
TEST(Mtr3cmos02830kma, ExposureAgainstTheShutterFloor) {
  CmosCamera cam(kUsb3Row);
  StartedIn(cam, kSkip);
  AtFullSpeed(cam, 4239);
  cam.Clear();
  EXPECT_LE(0, cam.Dev().SetExpoTime(2319));
  // clang-format off
  ExpectRows(SonyWrites(cam),
             {kHold, Br(0x0440, 16), Br(0x0441, 0), Br(0x0442, 0), Br(0x02D4, 0x19), Br(0x02D5, 0x03),
              Br(0x02D6, 0), kRelease, {'B', 0xEC05, 1}, {'B', 0xEC06, 0xC3F4}, {'B', 0xEC26, 250},
              {'B', 0xEC0C, 1}, {'B', 0xEC25, 0xCA55}, {'B', 0xEC35, 1}, {'B', 0xEC36, 0xCCBE}, {'B', 0xEC30, 0},
              {'B', 0xEC31, 16}, {'K', 0, 0}, {'B', 0xEC1C, 0}, {'B', 0xEC1D, 0x0B86}, {'B', 0xEC20, 0},
              {'B', 0xEC21, 0}});
  // clang-format on
}

}  // namespace mtr3cmos02830kma_test
}  // namespace vantrel::test
