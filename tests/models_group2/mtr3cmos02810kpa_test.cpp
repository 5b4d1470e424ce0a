// MTR3CMOS02810KPA on a simulated board: its writes against its
// documentation's: the bring-up in each pixel format and mode, line times
// with RGB888's tripled line, regions (mirrored at full resolution only),
// the trigger switch that leaves the sensor alone between software and
// external trigger, and an exposure in the binned mode.
#include <algorithm>

#include "io_board_74_rows.h"

namespace vantrel::test {
namespace mtr3cmos02810kpa_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x150B, kUsb2Row = 0x150C;

TEST(Mtr3cmos02810kpa, StartUpInEachFormatAndMode) {
  const struct {
    const char* name;
    uint32_t res;
    int32_t format;
    uint16_t raw12, rgb;
    sony::Rows mode, window, ddr;
  } cases[] = {
      // 2,814,976-byte frames, 180 slots, 175,684 packets.
      {"full, RAW8",
       0,
       NX_PIXELFORMAT_RAW8,
       0,
       0,
       {Br(0x023C, 0x00), Br(0x02E2, 0x08), Br(0x02E3, 0x08), kRelease, {'B', 0x0400, 0}},
       SensorWindow(1920, 1464, 0, 0, 2, 24),
       {{'B', 0xB600, 180},
        {'B', 0xB800, 0xF400},
        {'B', 0xBA00, 42},
        {'B', 0xBC00, 0x9000},
        {'B', 0xBE00, 0x1E33},
        {'K', 0, 0},
        {'B', 0x5A00, 0x0400},
        {'B', 0x5C00, 2745}}},
      // 5,625,856-byte frames, 90 slots, 351,364 packets.
      {"full, RAW12",
       0,
       NX_PIXELFORMAT_RAW12,
       1,
       0,
       {Br(0x023C, 0x00), Br(0x02E2, 0x08), Br(0x02E3, 0x08), kRelease, {'B', 0x0400, 0}},
       SensorWindow(1920, 1464, 0, 0, 2, 24),
       {{'B', 0xB600, 90},
        {'B', 0xB800, 0xD800},
        {'B', 0xBA00, 85},
        {'B', 0xBC00, 0xF000},
        {'B', 0xBE00, 0x1E2D},
        {'K', 0, 0},
        {'B', 0x5A00, 0x0400},
        {'B', 0x5C00, 5490}}},
      // 2,112,256-byte frames (three bytes a pixel), 241 slots, 131,764 packets.
      {"binned, RGB888",
       1,
       NX_PIXELFORMAT_RGB888,
       0,
       1,
       {Br(0x023C, 0x11), Br(0x02E2, 0x10), Br(0x02E3, 0x0C), kRelease, {'B', 0x0400, 1}},
       BoardWindow(960, 732, 0, 0, 16),
       {{'B', 0xB600, 241},
        {'B', 0xB800, 0x3B00},
        {'B', 0xBA00, 32},
        {'B', 0xBC00, 0x8B00},
        {'B', 0xBE00, 0x1E57},
        {'K', 0, 0},
        {'B', 0x5A00, 0x3400},
        {'B', 0x5C00, 2058}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // clang-format off
    const sony::Rows expected = Join({
        // The start program as far as it is known: its first and last rows.
        {Br(0x0210, 0x81), Br(0x1928, 0x01), {'K', 0, 0}},
        kClockRows,
        SetupRows(c.raw12, 1, 1, 1),
        {kHold}, c.mode, {{'K', 0, 0}}, c.window, c.ddr,
        {{'U', 0, 0}, {'B', 0x1F01, c.rgb}, Br(0x0200, 0x00), {'P', 0, 25}, Br(0x020C, 0x00)},
        // The ISP: Bayer phase 4, demosaic 2.
        {{'U', 0, 0}, {'B', 0xFA00, 1}, {'B', 0xF400, 4}, {'B', 0xF600, 2}},
    });
    // clang-format on
    CmosCamera cam(kUsb3Row);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, c.format));
    ExpectStartUp(cam, expected, c.res, false);
  }
}

// Line clocks at full bandwidth: 401 (made even) and 220 on USB 3, 716 and
// 354 at 12 bits; 4256 and 2078 on USB 2.0, doubled at 12 bits; RGB888
// triples the line on either row.
TEST(Mtr3cmos02810kpa, LineTimeByRowModeAndFormat) {
  const struct {
    uint16_t product;
    uint32_t res;
    int32_t format;
    uint16_t line;
  } cases[] = {
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 402},    {kUsb3Row, 0, NX_PIXELFORMAT_RAW12, 716},
      {kUsb3Row, 1, NX_PIXELFORMAT_RAW12, 354},   {kUsb3Row, 1, NX_PIXELFORMAT_RGB888, 660},
      {kUsb3Row, 0, NX_PIXELFORMAT_RGB888, 1204},  // 1203 made even
      {kUsb2Row, 1, NX_PIXELFORMAT_RAW12, 4156},  {kUsb2Row, 0, NX_PIXELFORMAT_RGB888, 12768},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.product << ", resolution " << c.res << ", format " << c.format);
    CmosCamera cam(c.product);
    Started(cam, c.res);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, c.format));
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetBandwidth(100, false));
    ExpectFromFirst(SonyWrites(cam), LineRows(c.line));
  }
}

// At full resolution the sensor's vertical axis runs from the bottom (y =
// 1464 - bottom); in the binned mode the board crops from the top.
TEST(Mtr3cmos02810kpa, RegionsMirroredAtFullResolutionOnly) {
  const struct {
    uint32_t res;
    RECT rect;
    sony::Rows rows;
  } cases[] = {
      {0, {0, 0, 960, 400}, SensorWindow(960, 400, 0, 1064, 2, 24)},
      {1, {64, 32, 320, 232}, BoardWindow(256, 200, 64, 32, 16)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.res);
    CmosCamera cam(kUsb3Row);
    Started(cam, c.res);
    cam.Dev().WriteRoi(&c.rect);
    ExpectFromFirst(SonyWrites(cam), c.rows, false);
  }
}

// The sensor's trigger program (its trigger register 0x0600 among them)
// runs coming from video mode only; between software and external trigger
// only the source or the mixed flag changes.
TEST(Mtr3cmos02810kpa, TriggerSwitchLeavesTheSensorBetweenTriggerModes) {
  const struct {
    const char* name;
    int32_t from, to;
    bool sensor;
    sony::Row board;  // the I/O unit's row of the new mode
  } cases[] = {
      {"video to software", 0, 1, true, {'B', 0xEC01, 5}},
      {"video to external", 0, 2, true, {'B', 0xEC29, 0}},
      {"software to external", 1, 2, false, {'B', 0xEC29, 0}},
      {"external to software", 2, 1, false, {'B', 0xEC01, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kUsb3Row);
    Started(cam, 0);
    // The camera object stores the mode, then calls the model.
    cam.Dev().triggerMode = static_cast<uint8_t>(c.from);
    cam.Dev().SetTriggerMode();
    cam.Clear();
    cam.Dev().triggerMode = static_cast<uint8_t>(c.to);
    cam.Dev().SetTriggerMode();
    const std::vector<StampedRow> rows = SonyWrites(cam);
    const bool sensor =
        std::any_of(rows.begin(), rows.end(), [](const StampedRow& r) { return r.row == Br(0x0600, 1); });
    EXPECT_EQ(c.sensor, sensor);
    ExpectFromFirst(rows, {c.board}, false);
    if (c.sensor) {
      // clang-format off
      ExpectFromFirst(rows,
                      {Br(0x0200, 1), Br(0x020C, 1), kHold, Br(0x0600, 1), Br(0x0430, 0x33), kRelease,
                       Br(0x0200, 0), {'K', 0, 0}, {'P', 0, 10}, Br(0x020C, 0), {'B', 0xEC00, 1}},
                      false);
      // clang-format on
    }
  }
}

// Binned at line 220 and 423.9 frames a second: a frame of 796 lines;
// 2319 us is 781 lines, within 16 of its end, so the frame follows the
// exposure (793 lines) and the shutter keeps its floor of 16. Readout 796
// lines: 220 x 50 x 796 / 74.25 = 117,925 ticks.
TEST(Mtr3cmos02810kpa, ExposureInTheBinnedMode) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 1);
  AtFullSpeed(cam, 4239);
  cam.Clear();
  EXPECT_LE(0, cam.Dev().SetExpoTime(2319));
  // clang-format off
  ExpectFromFirst(SonyWrites(cam),
                  {kHold, Br(0x0440, 16), Br(0x0441, 0), Br(0x0442, 0), Br(0x02D4, 0x19), Br(0x02D5, 0x03),
                   Br(0x02D6, 0), kRelease, {'B', 0xEC05, 1}, {'B', 0xEC06, 0xC3F4}, {'B', 0xEC26, 250},
                   {'B', 0xEC0C, 1}, {'B', 0xEC25, 0xCCA5}},
                  false);
  // clang-format on
}

}  // namespace mtr3cmos02810kpa_test
}  // namespace vantrel::test
