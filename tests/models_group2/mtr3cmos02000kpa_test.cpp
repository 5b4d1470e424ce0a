// MTR3CMOS02000KPA on a simulated board: its writes against its
// documentation's, with the board's output in each of its pixel formats
// (raw 8 and 12 bits, RGB888 from the ISP through board 0x1F01): the
// bring-up, the frame memory and line time the format changes, an
// exposure at the tripled line, and the switch of format while streaming,
// on this camera and on MTR3CMOS01230KPA, which switches its depth alone.
#include "io_board_74_rows.h"

namespace vantrel::test {
namespace mtr3cmos02000kpa_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x1552, kUsb2Row = 0x1553;

// The frame memory of the full 1616 x 1240 window in one pixel format:
// frame bytes B (+ 4096), slot count 512,000,000 / B - 1, packet count.
struct FullFrame {
  int32_t format;
  uint16_t raw12, rgb;  // board 0x0200 and 0x1F01
  sony::Rows ddr;
};
// clang-format off
const FullFrame kFrames[] = {
    // 2,007,936 bytes, 253 slots, 125,245 packets.
    {NX_PIXELFORMAT_RAW8, 0, 0,
     {{'B', 0xB600, 253}, {'B', 0xB800, 0xA380}, {'B', 0xBA00, 30}, {'B', 0xBC00, 0x9580}, {'B', 0xBE00, 0x1E47},
      {'K', 0, 0}, {'B', 0x5A00, 0x3C00}, {'B', 0x5C00, 1956}}},
    // 4,011,776 bytes, 126 slots, 250,484 packets.
    {NX_PIXELFORMAT_RAW12, 1, 0,
     {{'B', 0xB600, 126}, {'B', 0xB800, 0x3700}, {'B', 0xBA00, 61}, {'B', 0xBC00, 0x1200}, {'B', 0xBE00, 0x1E21},
      {'K', 0, 0}, {'B', 0x5A00, 0x3400}, {'B', 0x5C00, 3913}}},
    // 6,015,616 bytes (three a pixel), 84 slots, 375,724 packets.
    {NX_PIXELFORMAT_RGB888, 0, 1,
     {{'B', 0xB600, 84}, {'B', 0xB800, 0xCA80}, {'B', 0xBA00, 91}, {'B', 0xBC00, 0x7200}, {'B', 0xBE00, 0x1E1E},
      {'K', 0, 0}, {'B', 0x5A00, 0x2C00}, {'B', 0x5C00, 5870}}},
};
// clang-format on

TEST(Mtr3cmos02000kpa, StartUpInEachPixelFormat) {
  for (const FullFrame& f : kFrames) {
    SCOPED_TRACE(f.format);
    // clang-format off
    const sony::Rows expected = Join({
        // The start program as far as it is known: its first and last rows.
        {Br(0x0205, 0x55), Br(0x1928, 0x01), {'K', 0, 0}},
        kClockRows,
        SetupRows(f.raw12, 2, 2, 3),
        {kHold, Br(0x023C, 0x09), Br(0x02E2, 0x06), Br(0x02E3, 0x04), kRelease, {'K', 0, 0}},
        // The full window: 1632 x 1248 on the sensor, 404 x 4 by 1240 on the board.
        {Br(0x0304, 0x03), Br(0x0320, 0), Br(0x0321, 0), Br(0x0322, 0), Br(0x0323, 0), Br(0x0324, 0x60),
         Br(0x0325, 0x06), Br(0x0326, 0xE0), Br(0x0327, 0x04), {'B', 0x0800, 404}, {'B', 0x0900, 1240},
         {'B', 0x0A00, 1}, {'B', 0x0B00, 16}, {'K', 0, 0}},
        f.ddr,
        {{'U', 0, 0}, {'B', 0x1F01, f.rgb}, Br(0x0200, 0x00), {'P', 0, 25}, Br(0x020C, 0x00)},
        // The ISP: Bayer phase 4, demosaic 1.
        {{'U', 0, 0}, {'B', 0xFA00, 1}, {'B', 0xF400, 4}, {'B', 0xF600, 1}},
    });
    // clang-format on
    CmosCamera cam(kUsb3Row);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, f.format));
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
    ExpectFromFirst(SonyWrites(cam), expected, false);
  }
}

// Line clocks at full bandwidth: 650 on USB 3, 3200 on USB 2.0 (6400 at 12
// bits), three times as many in RGB888 on either.
TEST(Mtr3cmos02000kpa, LineTimeByRowAndPixelFormat) {
  const struct {
    uint16_t product;
    int32_t format;
    uint32_t percent;
    uint16_t line;
  } cases[] = {
      {kUsb3Row, NX_PIXELFORMAT_RAW8, 100, 650},
      {kUsb3Row, NX_PIXELFORMAT_RAW12, 100, 650},
      {kUsb3Row, NX_PIXELFORMAT_RGB888, 100, 1950},
      {kUsb3Row, NX_PIXELFORMAT_RGB888, 40, 4876},  // 4875 made even
      {kUsb2Row, NX_PIXELFORMAT_RAW8, 100, 3200},
      {kUsb2Row, NX_PIXELFORMAT_RAW12, 100, 6400},
      {kUsb2Row, NX_PIXELFORMAT_RGB888, 100, 9600},
      {kUsb2Row, NX_PIXELFORMAT_RGB888, 10, 0xFFFE},  // 96,000 kept in 16 bits
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.product << ", format " << c.format << ", " << c.percent << " %");
    CmosCamera cam(c.product);
    Started(cam, 0);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, c.format));
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetBandwidth(c.percent, false));
    ExpectFromFirst(SonyWrites(cam), LineRows(c.line));
  }
}

// 2000 us in RGB888 at line 1950 and 25.0 frames a second (the fastest is
// 740,371,000 / (1304 x 1950) = 29.1): a frame of 1518 lines, of which 76
// of exposure leave a shutter of 1442. Readout 1950 x 50 x 1340 / 74.0371 =
// 1,764,655 ticks; loop 40,000 x 50; the strobe counts back from (1442 + 4)
// x 1950 / 74.0371 = 38,084 us. One second makes the frame 37,968 + 12
// lines, shutter 12.
TEST(Mtr3cmos02000kpa, ExposureAtTheTripledLine) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RGB888));
  AtFullSpeed(cam, 250);
  cam.Clear();
  EXPECT_LE(0, cam.Dev().SetExpoTime(2000));
  // clang-format off
  ExpectRows(SonyWrites(cam),
             {kHold, Br(0x0440, 0xA2), Br(0x0441, 0x05), Br(0x0442, 0x00), Br(0x02D4, 0xEE), Br(0x02D5, 0x05),
              Br(0x02D6, 0x00), kRelease, {'B', 0xEC05, 1}, {'B', 0xEC06, 0x85A6}, {'B', 0xEC26, 250},
              {'B', 0xEC0C, 0x1A}, {'B', 0xEC25, 0xED2F}, {'B', 0xEC35, 0x1E}, {'B', 0xEC36, 0x8480},
              {'B', 0xEC30, 0}, {'B', 0xEC31, 1442}, {'K', 0, 0}, {'B', 0xEC1C, 0x1D}, {'B', 0xEC1D, 0x0E48},
              {'B', 0xEC20, 0}, {'B', 0xEC21, 0}});
  // clang-format on
  cam.Clear();
  EXPECT_LE(0, cam.Dev().SetExpoTime(1000000));
  // clang-format off
  ExpectFromFirst(SonyWrites(cam), {kHold, Br(0x0440, 12), Br(0x0441, 0), Br(0x0442, 0), Br(0x02D4, 0x5C),
                                    Br(0x02D5, 0x94), Br(0x02D6, 0x00), kRelease},
                  false);
  // clang-format on
}

// The frame memory of a full frame while the stream hands frames on as they
// come (video with automatic exposure, the camera's default): no slots kept.
sony::Rows Realtime(const FullFrame& f) {
  sony::Rows rows = f.ddr;
  rows[0].value = 0;
  return rows;
}

// A format chosen while streaming reaches the board with the stream paused
// and the frame memory reset: on MTR3CMOS02000KPA (three formats) the raw
// depth and the RGB output, the frame memory and line of the new format;
// on MTR3CMOS01230KPA (two) the depth flag.
TEST(Mtr3cmos02000kpa, PixelFormatSwitchWhileStreaming) {
  const sony::Rows kSwitch = {{'Z', 0, 1}, {'B', 0xB200, 1}, {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 1}};
  const struct {
    const char* name;
    uint16_t product;
    int32_t format;
    sony::Rows rows;
  } cases[] = {
      {"to RGB888", kUsb3Row, NX_PIXELFORMAT_RGB888,
       Join({kSwitch,
             {{'B', 0x0200, 0}, {'B', 0x1F01, 1}},
             Realtime(kFrames[2]),
             LineRows(1950),
             {{'U', 0, 0}, {'B', 0xB200, 0}, {'Z', 0, 0}}})},
      {"to RAW12", kUsb3Row, NX_PIXELFORMAT_RAW12,
       Join({kSwitch,
             {{'B', 0x0200, 1}, {'B', 0x1F01, 0}},
             Realtime(kFrames[1]),
             LineRows(650),
             {{'U', 0, 0}, {'B', 0xB200, 0}, {'Z', 0, 0}}})},
      {"MTR3CMOS01230KPA to RAW12",
       0x158C,
       NX_PIXELFORMAT_RAW12,
       {{'Z', 0, 1},
        {'B', 0x0A00, 0},
        {'B', 0xB200, 1},
        {'P', 0, 1},
        {'R', 0, 0},
        {'P', 0, 1},
        {'B', 0x0200, 1},
        {'U', 0, 0},
        {'B', 0xB200, 0},
        {'P', 0, 5},
        {'Z', 0, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(c.product);
    ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(
                        cam.handle, [](uint32_t, void*) {}, nullptr));
    cam.Clear();
    EXPECT_EQ(S_OK, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, c.format));
    ExpectFromFirst(SonyWrites(cam), c.rows, false);
    int32_t now = -1;
    EXPECT_EQ(S_OK, Nerilux_get_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, &now));
    EXPECT_EQ(c.format, now);
    EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));
  }
}

// In video mode the output delay counts back from the exposure start, and
// its width stays a microsecond short of the frame. After 2000 us at line
// 650 and 30.0 frames a second (shutter 3569 of a 3796-line frame) the
// exposure starts (3569 + 4) x 650 / 74.0371 = 31,368 us into a frame of
// 33,326 us. The I/O control sets the delay, or with the alternate choice
// the width, and the other one 0.
TEST(Mtr3cmos02000kpa, OutputDelayAndWidthInVideoMode) {
  constexpr uint32_t kAlternate = 34, kDelay = 36;  // I/O-control codes
  const struct {
    const char* name;
    int32_t alternate, us;
    sony::Rows rows;
  } cases[] = {
      {"delay short of the exposure start",
       0,
       31367,
       {{'B', 0xEC20, 0}, {'B', 0xEC21, 0}, {'B', 0xEC1C, 0}, {'B', 0xEC1D, 50}}},
      {"delay at the exposure start",
       0,
       31368,
       {{'B', 0xEC20, 0}, {'B', 0xEC21, 0}, {'B', 0xEC1C, 0}, {'B', 0xEC1D, 1}}},
      {"width within the frame",
       1,
       100,
       {{'B', 0xEC20, 0}, {'B', 0xEC21, 5000}, {'B', 0xEC1C, 0x17}, {'B', 0xEC1D, 0xEE90}}},
      {"width of a frame",
       1,
       33326,
       {{'B', 0xEC20, 0x19}, {'B', 0xEC21, 0x6CCA}, {'B', 0xEC1C, 0x17}, {'B', 0xEC1D, 0xEE90}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kUsb3Row);
    Started(cam, 0);
    AtFullSpeed(cam, 300);
    ASSERT_LE(0, cam.Dev().SetExpoTime(2000));
    int32_t out = 0;
    ASSERT_EQ(S_OK, Nerilux_IoControl(cam.handle, 0, kAlternate, c.alternate, &out));
    cam.Clear();
    EXPECT_EQ(S_OK, Nerilux_IoControl(cam.handle, 0, kDelay, c.us, &out));
    ExpectRows(SonyWrites(cam), c.rows);
  }
}

// Before the first start the precise rate is bounded by the documented
// start values: MTR3CMOS02000KPA's shortest frame of 2256 lines at 640
// clocks a line (740,371,000 / (2256 x 640) = 51.2 frames a second), and
// 1524 lines at 401 clocks for MTR3CMOS02830KMA and MTR3CMOS02810KPA
// (742,500,000 / (1524 x 401) = 121.4).
TEST(Mtr3cmos02000kpa, FrameRateBoundsBeforeTheFirstStart) {
  const struct {
    uint16_t product;
    uint32_t fastest;
  } cases[] = {{kUsb3Row, 512}, {0x1554, 1214}, {0x150B, 1214}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.product);
    CmosCamera cam(c.product);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    EXPECT_EQ(c.fastest, cam.Dev().GetMaxFrameRate());
    EXPECT_EQ(1u, cam.Dev().GetMinFrameRate());
  }
}

// Cancelling a burst writes the count register directly and, on the
// software source, pulses the trigger.
TEST(Mtr3cmos02000kpa, TriggerCancelOnTheSoftwareSource) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ASSERT_EQ(S_OK, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 1));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().Trigger(0xFFFF));
  ExpectRows(SonyWrites(cam),
             {{'B', 0xEC03, 0xFFFF}, {'B', 0xEC0A, 0}, {'B', 0xEC0A, 1}, {'B', 0xEC0A, 0}, {'K', 0, 0}});
}

}  // namespace mtr3cmos02000kpa_test
}  // namespace vantrel::test
