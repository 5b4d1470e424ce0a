// MTR3CMOS08290KPA on a simulated board: its writes against its
// documentation's: the bring-up with the black level, the exposure with the
// board's timing, line times and the shortest frame by readout, gain and
// black-level codes, windows in both readouts, the still switch, the
// sample-width switch and the stop.
#include "models/group03/catalogue_rows.h"
#include "models_group3/io_line_camera.h"

namespace vantrel::test {
namespace mtr3cmos08290kpa_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x1580, kUsb2Row = 0x1581;
const sony::Row kBulk = kBulkEnd;

// The readout rows, full resolution or binned.
sony::Rows ModeRows(bool binned) {
  // clang-format off
  return {{'S', 0x3018, 0x04}, {'S', 0x301A, 0x00}, {'S', 0x301B, uint16_t{binned}},
          {'S', 0x3022, uint16_t{!binned}}, {'S', 0x3023, 0x01}, {'S', 0x3040, 0x03}, {'S', 0x306B, 0x00},
          {'S', 0x355A, 0x64}, {'S', 0x3A64, 0x00}, {'S', 0x3C37, 0x10}, {'S', 0x3CF2, 0xFF}, {'S', 0x3CF3, 0x03},
          {'S', 0x3CF4, 0x00}, {'S', 0x3EB4, 0x0B}, {'S', 0x3EB5, 0x02}, {'S', 0x3EB6, 0x4D}, {'S', 0x3EB7, 0x42},
          {'S', 0x3F24, 0x10}, {'S', 0x3F4C, 0x00}, {'S', 0x4420, 0x0B}, {'S', 0x4421, 0x02}, {'S', 0x4422, 0x4D},
          {'S', 0x4423, 0x0A}, {'S', 0x44A4, 0x2C}, {'S', 0x44A6, 0x2C}, {'S', 0x44A8, 0x2C}, {'S', 0x44AA, 0x2C},
          {'S', 0x44B4, 0x2C}, {'S', 0x44B6, 0x2C}, {'S', 0x44B8, 0x2C}, {'S', 0x44BA, 0x2C}, {'S', 0x44C4, 0x2C},
          {'S', 0x44C6, 0x2C}, {'S', 0x44C8, 0x2C}, {'S', 0x453D, 0x1B}, {'S', 0x453E, 0x1B}, {'S', 0x453F, 0x15},
          {'S', 0x4540, 0x15}, {'S', 0x4541, 0x15}, {'S', 0x4542, 0x15}, {'S', 0x4543, 0x15}, {'S', 0x4544, 0x15},
          {'S', 0x4549, 0x01}, {'S', 0x454A, 0x01}, {'S', 0x454B, 0x06}, {'S', 0x454D, 0x06}, {'S', 0x454E, 0x06},
          {'S', 0x454F, 0x06}, {'S', 0x4550, 0x06}, kBulk};
  // clang-format on
}

// The frame memory of the full 8-bit frame: 8,298,496 bytes in 60 slots
// (497,909,760 bytes); 518,404 packet words.
const sony::Rows kFullFrameMemory = {{'B', 0xB600, 60},     {'B', 0xB800, 0xA000}, {'B', 0xBA00, 0x7E},
                                     {'B', 0xBC00, 0x8000}, {'B', 0xBE00, 0x1DAD}, {'B', 0x5A00, 0x400},
                                     {'B', 0x5C00, 0x1FA4}, {'B', 0x5E00, 0},      kBulk};

TEST(Mtr3cmos08290kpa, StartUpTranscript) {
  // clang-format off
  const sony::Rows expected = Join({
      {{'S', 0x3002, 1}, {'S', 0x3000, 1}},
      {{'S', 0x3014, 0x00}, {'S', 0x3015, 0x03}, kBulk},
      // The second program as far as it is known.
      {{'S', 0x3460, 0x22}, {'S', 0x3A02, 0x7A}, {'S', 0x3A10, 0xEC}, {'S', 0x3A12, 0x71}, {'S', 0x3A14, 0xDE},
       {'S', 0x47C0, 0x32}, {'S', 0x47C1, 0x01}, {'S', 0x47C2, 0x3E}, {'S', 0x47C3, 0x01}, kBulk},
      {{'B', 0x0C00, 0}, {'B', 0x0200, 0}, {'B', 0x0400, 0}},
      ModeRows(false),
      // The full window: 3840 + 48 columns and 2160 + 48 rows on the sensor.
      {{'S', 0x303C, 0}, {'S', 0x303D, 0}, {'S', 0x303E, 0x30}, {'S', 0x303F, 0x0F}, {'S', 0x3044, 0},
       {'S', 0x3045, 0}, {'S', 0x3046, 0xA0}, {'S', 0x3047, 0x08}, {'B', 0x0800, 960}, {'B', 0x0900, 2160},
       {'B', 0x0A00, 10}, {'B', 0x0B00, 38}, kBulk},
      kFullFrameMemory, kFullFrameMemory, {{'B', 0x0700, 770}, {'U', 0, 0}},
      {{'S', 0x3000, 0x01}, {'S', 0x3020, 0x00}, {'S', 0x3021, 0x00}, {'S', 0x30DC, 0x00}, {'S', 0x30DD, 0x00},
       {'S', 0x3000, 0x00}, kBulk},
      {{'S', 0x30DC, 0}, {'S', 0x30DD, 0}},
      {{'B', 0xF200, 1}, {'B', 0xFA00, 1}, {'B', 0xF400, 4}, {'B', 0xF600, 2}, {'B', 0xEE00, 1}},
  });
  // clang-format on
  CmosCamera cam(kUsb3Row);
  ExpectStartUp(cam, expected, 0, false);
  EXPECT_TRUE(Group03SimulatorOnly("mtr3cmos08290kpa"));
}

// A kept black level of 480 (12-bit scale) reaches the sensor as 30 at
// either depth, at the start and as a setting.
TEST(Mtr3cmos08290kpa, BlackLevelAtEitherDepth) {
  const sony::Rows level = {{'S', 0x30DC, 0x1E}, {'S', 0x30DD, 0x00}};
  for (int32_t format : {NX_PIXELFORMAT_RAW8, NX_PIXELFORMAT_RAW12}) {
    SCOPED_TRACE(format);
    CmosCamera cam(kUsb3Row);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, format));
    ASSERT_LE(0, cam.Impl()->pl->SetBlackLevel(480));  // kept until the start
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
    ExpectFromFirst(SonyWrites(cam), Join({{{'S', 0x3000, 0x00}, kBulk}, level, {{'B', 0xF200, 1}}}), false);
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Impl()->pl->SetBlackLevel(480));
    ExpectRows(SonyWrites(cam), level);
  }
}

// 10,000 us at line 770 and 42.6 frames a second: 964 lines in a frame of
// 2263 (shutter 1299); 742,500 ticks of exposure, the shutter's 1,000,230
// clocks and the shortest frame's 2260 x 770.
TEST(Mtr3cmos08290kpa, ExposureTiming) {
  CmosCamera cam(kUsb3Row);
  Streaming(cam, 0);
  EXPECT_EQ(426u, cam.Dev().GetMaxFrameRate());  // 742,500,000 / (2260 x 770)
  EXPECT_EQ(1u, cam.Dev().GetMinFrameRate());
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PRECISE_FRAMERATE, 426));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(10000));
  // clang-format off
  ExpectRows(SonyWrites(cam), {{'S', 0x3001, 1}, {'S', 0x3050, 0x13}, {'S', 0x3051, 0x05}, {'S', 0x3052, 0},
                               {'S', 0x3001, 0}, {'B', 0x0500, 0}, {'B', 0x0600, 2263}, {'B', 0xEC06, 0x0B},
                               {'B', 0xEC10, 0x5464}, {'B', 0xEC30, 0x0F}, {'B', 0xEC31, 0x4326}, {'B', 0xEC24, 0},
                               {'B', 0xEC0C, 0x1A}, {'B', 0xEC25, 0x8DA8}, kBulk});
  // clang-format on
  // Once the lines reach the frame less 6 the frame follows them, shutter
  // 6: 23,400 us is 2256 lines, 23,401 us 2257 and 23,412 us 2258.
  const struct {
    uint32_t micros;
    uint16_t shutter, frame;
  } edges[] = {{23400, 7, 2263}, {23401, 6, 2263}, {23412, 6, 2264}};
  for (const auto& e : edges) {
    SCOPED_TRACE(e.micros);
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(e.micros));
    size_t at = 0;
    // clang-format off
    ExpectRows(SonyWrites(cam), {{'S', 0x3001, 1}, {'S', 0x3050, e.shutter}, {'S', 0x3051, 0}, {'S', 0x3052, 0},
                                 {'S', 0x3001, 0}, {'B', 0x0500, 0}, {'B', 0x0600, e.frame}}, &at);
    // clang-format on
  }
  // 1,000,000 x 74.25 / 770 + 0.5 = 96,429 lines; frame 96,435.
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(1000000));
  size_t at = 0;
  // clang-format off
  ExpectRows(SonyWrites(cam), {{'S', 0x3001, 1}, {'S', 0x3050, 6}, {'S', 0x3051, 0}, {'S', 0x3052, 0},
                               {'S', 0x3001, 0}, {'B', 0x0500, 1}, {'B', 0x0600, 0x78B3}}, &at);
  // clang-format on
  // The sequencer's entry takes the same timing as single writes.
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetSequencerExpoTime(1, 10000));
  // clang-format off
  ExpectRows(SonyWrites(cam), {{'B', 0xEC52, 1}, {'B', 0xEC44, 0x0B}, {'B', 0xEC46, 0x5464}, {'B', 0xEC48, 1299},
                               {'B', 0xEC49, 0}, {'B', 0xEC4A, 2263}, {'B', 0xEC40, 0x0F}, {'B', 0xEC41, 0x4326}});
  // clang-format on
}

// Line times from the bandwidth by row, readout and depth, and the
// shortest frame they give: the window + 100 lines, binned twice the
// window + 180.
TEST(Mtr3cmos08290kpa, LineTimesAndShortestFrame) {
  // clang-format off
  ExpectLineRates(
      {
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 100, 770, 426},   {kUsb3Row, 0, NX_PIXELFORMAT_RAW12, 100, 1360, 241},
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 33, 2334, 140},   {kUsb3Row, 1, NX_PIXELFORMAT_RAW8, 100, 500, 634},
      {kUsb3Row, 1, NX_PIXELFORMAT_RAW12, 100, 660, 480},  {kUsb2Row, 0, NX_PIXELFORMAT_RAW8, 100, 6600, 49},
      {kUsb2Row, 1, NX_PIXELFORMAT_RAW12, 100, 10000, 31}, {kUsb2Row, 0, NX_PIXELFORMAT_RAW12, 1, 0xFFFE, 5},
      },
      LastLineTime);
  // clang-format on
}

// 0.3 dB steps from the high conversion gain whatever the mode, held by
// 0x3001; the sequencer takes the same code.
TEST(Mtr3cmos08290kpa, GainCodes) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ExpectGainCodes(
      cam, {{1, 100, 14}, {1, 1000, 81}, {1, 5000, 128}, {0, 100, 14}, {0, 5000, 128}},
      [](uint16_t code) {
        // clang-format off
                    return sony::Rows{{'S', 0x3001, 1}, {'S', 0x3070, static_cast<uint16_t>(code & 0xFF)},
                                      {'S', 0x3071, static_cast<uint16_t>(code >> 8)}, {'S', 0x3001, 0}, kBulk};
        // clang-format on
      },
      0);
}

// Full resolution: the sensor's window at the rectangle's origin with 48
// more rows and columns, cropped at 10, 38; binned: twice the window on
// the sensor, cropped at 4, 18.
TEST(Mtr3cmos08290kpa, WindowsInBothReadouts) {
  // clang-format off
  ExpectWindowWrites(kUsb3Row, 0, RECT{96, 40, 1120, 1040},
                     {{'S', 0x303C, 96}, {'S', 0x303D, 0}, {'S', 0x303E, 0x30}, {'S', 0x303F, 0x04},
                      {'S', 0x3044, 40}, {'S', 0x3045, 0}, {'S', 0x3046, 0x18}, {'S', 0x3047, 0x04},
                      {'B', 0x0800, 256}, {'B', 0x0900, 1000}, {'B', 0x0A00, 10}, {'B', 0x0B00, 38}, kBulk});
  // clang-format on
  // clang-format off
  ExpectWindowWrites(kUsb3Row, 1, RECT{160, 100, 1184, 900},
                     {{'S', 0x303C, 0x40}, {'S', 0x303D, 0x01}, {'S', 0x303E, 0x30}, {'S', 0x303F, 0x08},
                      {'S', 0x3044, 200}, {'S', 0x3045, 0}, {'S', 0x3046, 0x70}, {'S', 0x3047, 0x06},
                      {'B', 0x0800, 256}, {'B', 0x0900, 800}, {'B', 0x0A00, 4}, {'B', 0x0B00, 18}, kBulk});
  // clang-format on
  // Binned, a rectangle is aligned but never enlarged; at full resolution
  // one narrower than 304 pixels is widened.
  ExpectNormalized(kUsb3Row, 1, RECT{3, 5, 40, 10}, RECT{0, 4, 48, 12});
  ExpectNormalized(kUsb3Row, 0, RECT{0, 0, 100, 10}, RECT{0, 0, 304, 32});
  ExpectNormalized(kUsb3Row, 0, RECT{3700, 2150, 3840, 2160}, RECT{3536, 2128, 3840, 2160});
}

// A still at the other resolution: the readout switched with the sensor
// in standby.
TEST(Mtr3cmos08290kpa, StillSwitchesTheReadout) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->SwitchStillResolution(1, 1, 0));
  // clang-format off
  ExpectFromFirst(SonyWrites(cam), Join({{{'S', 0x3000, 1}, {'P', 0, 20}, {'B', 0x0400, 1}}, ModeRows(true),
                                         {{'S', 0x303C, 0}, {'U', 0, 0}, {'S', 0x3000, 0}}}),
                  false);
  // clang-format on
}

TEST(Mtr3cmos08290kpa, SampleWidthSwitchAndStop) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ASSERT_EQ(S_OK, Nerilux_put_Speed(cam.handle, 8));
  ASSERT_EQ(S_OK, Nerilux_put_Speed(cam.handle, 9));
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12));
  cam.Clear();
  cam.Dev().SetHighBitDepth(true);
  // clang-format off
  ExpectRows(SonyWrites(cam), {{'Z', 0, 1}, {'B', 0x0100, 0}, {'B', 0xB200, 1}, {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 1},
                               {'B', 0x0200, 1}, {'U', 0, 0}, {'B', 0x0700, 1360}, {'U', 0, 0}, {'B', 0x0100, 0xFFFF},
                               {'B', 0xB200, 0}, {'P', 0, 5}, {'Z', 0, 0}});
  // clang-format on
  ExpectStop(cam, {{'S', 0x3000, 1}});
}

}  // namespace mtr3cmos08290kpa_test
}  // namespace vantrel::test
