// MTR3CMOS08020KPA on a simulated board: its writes against its
// documentation's: the bring-up of both readout modes, the exposure with the
// board's timing and the strobe delays it derives, line times from the
// bandwidth, frame-rate limits, gain codes, the window, the trigger switch,
// the start's software-triggered frame and the re-arm.
#include "models/group03/catalogue_rows.h"
#include "models_group3/bridge_rows.h"
#include "models_group3/io_line_camera.h"
#include "support/bridge_board_writes.h"

namespace vantrel::test {
namespace mtr3cmos08020kpa_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x1572, kUsb2Row = 0x1573;

const sony::Row kHold = Br(0x0234, 1), kRelease = Br(0x0234, 0);

TEST(Mtr3cmos08020kpa, StartUpTranscript) {
  // clang-format off
  const sony::Rows expected = Join({
      {Br(0x0200, 0x01), {'B', 0x0200, 0}},
      // First program.
      {Br(0x0214, 0xF0), Br(0x0215, 0xD2), Br(0x0216, 0x80), Br(0x0218, 0x18), Br(0x0219, 0x03),
       Br(0x021B, 0x2A), Br(0x041C, 0x80), Br(0x041D, 0x05), Br(0x041E, 0x34), Br(0x041F, 0x01),
       Br(0x0420, 0x80), Br(0x0421, 0x05), Br(0x0422, 0x34), Br(0x0423, 0x01), Br(0x0424, 0x80),
       Br(0x0425, 0x14), Br(0x0426, 0xB0), Br(0x0427, 0x90)},
      // Second program, as far as it is known.
      {Br(0x0204, 0xA8), Br(0x0205, 0x02), Br(0x023C, 0x02), Br(0x02D0, 0x28), Br(0x02D1, 0x0B),
       Br(0x02D2, 0x28), Br(0x02D3, 0x0B), Br(0x02E5, 0x02), Br(0x0400, 0x15), Br(0x1C34, 0x0A)},
      // Third program.
      {Br(0x02DC, 0x00), Br(0x0300, 0x00), Br(0x0404, 0x02), Br(0x042B, 0x06), Br(0x043D, 0x00),
       Br(0x063C, 0xC0), Br(0x0644, 0x01), Br(0x0702, 0x08), Br(0x07B4, 0x10), Br(0x07B5, 0x00),
       Br(0x0B04, 0x00)},
      // Full-resolution readout.
      {Br(0x023C, 0x02), Br(0x02D0, 0x28), Br(0x02D1, 0x0B), Br(0x02D2, 0x28), Br(0x02D3, 0x0B),
       Br(0x02E2, 0x04), Br(0x02E3, 0x18), Br(0x02E5, 0x02), Br(0x02E6, 0x0A), Br(0x043E, 0x33),
       Br(0x0721, 0x7D), Br(0x0746, 0x1F), Br(0x043C, 0x19), {'B', 0x0400, 0}},
      // The full window: 2832 + 120 = 2952 sensor rows, 708 x 4 by 2832 on the board.
      {Br(0x0304, 0x03), Br(0x0320, 0), Br(0x0321, 0), Br(0x0322, 0), Br(0x0323, 0), Br(0x0324, 0x30),
       Br(0x0325, 0x0B), Br(0x0326, 0x88), Br(0x0327, 0x0B), {'B', 0x0800, 708}, {'B', 0x0900, 2832},
       {'B', 0x0A00, 2}, {'B', 0x0B00, 67}},
      // Frame memory: 8,024,320 bytes a frame in 62 slots (497,507,840 bytes);
      // 501,268 packet words.
      {{'B', 0xB600, 62}, {'B', 0xB800, 0x7100}, {'B', 0xBA00, 0x7A}, {'B', 0xBC00, 0x5E00}, {'B', 0xBE00, 0x1DA7},
       {'B', 0x5A00, 0x1400}, {'B', 0x5C00, 0x1E98}, {'B', 0x5E00, 0}},
      {{'U', 0, 0}, Br(0x0200, 0x00), Br(0x0210, 0x00), {'B', 0xEC32, 1}},
      {{'B', 0xF200, 1}, {'B', 0xFA00, 1}, {'B', 0xF400, 4}, {'B', 0xF600, 1}},
  });
  // clang-format on
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  ExpectFromFirst(BoardRows(cam), expected, false);
  // The second program's unknown rows were never sent: simulator only.
  EXPECT_TRUE(Group03SimulatorOnly("mtr3cmos08020kpa"));
}

// Binned, the sensor takes the other readout rows and the board crops the
// 1408 x 1408 window at column 3 x 4 and row 42.
TEST(Mtr3cmos08020kpa, BinnedReadoutAndWindow) {
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 1));
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(1));
  // clang-format off
  ExpectFromFirst(BoardRows(cam),
                  {Br(0x023C, 0x0A), Br(0x02D0, 0x94), Br(0x02D1, 0x05), Br(0x02D2, 0x94), Br(0x02D3, 0x05),
                   Br(0x02E2, 0x06), Br(0x02E3, 0x24), Br(0x02E5, 0x02), Br(0x02E6, 0x10), Br(0x043E, 0x20),
                   Br(0x0721, 0x41), Br(0x0746, 0x10), Br(0x043C, 0x11), {'B', 0x0400, 1}, Br(0x0304, 0x00),
                   Br(0x0305, 0x00), {'B', 0x0800, 352}, {'B', 0x0900, 1408}, {'B', 0x0A00, 3}, {'B', 0x0B00, 42}},
                  false);
  // clang-format on
}

// The window hook takes the rectangle's left and top as they are; the
// sensor's rows are the height + 120 rounded up to 8.
TEST(Mtr3cmos08020kpa, WindowRectangles) {
  // clang-format off
  ExpectWindowWrites(kUsb3Row, 0, RECT{96, 40, 1120, 1040},
                     {Br(0x0304, 0x03), Br(0x0320, 0), Br(0x0321, 0), Br(0x0322, 40), Br(0x0323, 0),
                      Br(0x0324, 0x30), Br(0x0325, 0x0B), Br(0x0326, 0x60), Br(0x0327, 0x04),
                      {'B', 0x0800, 256}, {'B', 0x0900, 1000}, {'B', 0x0A00, 26}, {'B', 0x0B00, 67}});
  // clang-format on
  // clang-format off
  ExpectWindowWrites(kUsb3Row, 1, RECT{64, 8, 576, 264},
                     {Br(0x0304, 0x00), Br(0x0305, 0x00), {'B', 0x0800, 128}, {'B', 0x0900, 256},
                      {'B', 0x0A00, 19}, {'B', 0x0B00, 50}});
  // clang-format on
  // A rectangle of 100 x 10 at the left edge grows to 256 x 32.
  ExpectNormalized(kUsb3Row, 0, RECT{0, 0, 100, 10}, RECT{0, 0, 256, 32});
  ExpectNormalized(kUsb3Row, 0, RECT{2700, 2820, 2830, 2832}, RECT{2576, 2800, 2832, 2832});
  ExpectNormalized(kUsb3Row, 0, RECT{0, 0, 0, 0}, RECT{0, 0, 2832, 2832});
}

// 10,000 us in video mode at line 600 and 41.2 frames a second: 1237 lines
// in a frame of 3003 (shutter 1766); exposure (10,000 - 3) x 50 ticks,
// offset 150, readout 600 x 50 x 3002 / 74.25, period 24,271 x 50 ticks. The
// first strobe delay counts back from the exposure start, (1766 + 4) x 600 /
// 74.25 = 14,303 us.
TEST(Mtr3cmos08020kpa, ExposureTimingAndStrobes) {
  // clang-format off
  const sony::Rows timing = Join({
      {kHold, Br(0x0440, 0xE6), Br(0x0441, 0x06), Br(0x0442, 0x00), Br(0x02D4, 0xBB), Br(0x02D5, 0x0B),
       Br(0x02D6, 0x00), kRelease},
      Words(0xEC06, 0xEC10, 499850), {{'B', 0xEC26, 150}}, Words(0xEC0C, 0xEC25, 1212929), Words(0xEC35, 0xEC36, 1213550),
      Words(0xEC30, 0xEC31, 1766), Words(0xEC1C, 0xEC1D, 715150), Words(0xEC20, 0xEC21, 0)});
  // clang-format on
  CmosCamera cam(kUsb3Row);
  Streaming(cam, 0);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PRECISE_FRAMERATE, 412));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(10000));
  ExpectRows(BoardRows(cam), timing);

  // Longer than the frame: shutter 28, the frame the lines + 28.
  // (1,000,000 - 3) x 74.25 / 600 + 0.5 = 123,750 lines; frame 123,778.
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(1000000));
  size_t at = 0;
  // clang-format off
  ExpectRows(BoardRows(cam), {kHold, Br(0x0440, 28), Br(0x0441, 0), Br(0x0442, 0), Br(0x02D4, 0x82),
                           Br(0x02D5, 0xE3), Br(0x02D6, 0x01)}, &at);
  // clang-format on
  // The longest exposure keeps the frame within 24 bits.
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(0xFFFFFFFF));
  at = 0;
  // clang-format off
  ExpectRows(BoardRows(cam), {kHold, Br(0x0440, 28), Br(0x0441, 0), Br(0x0442, 0), Br(0x02D4, 0xFF),
                           Br(0x02D5, 0xFF), Br(0x02D6, 0xFF)}, &at);
  // clang-format on
}

// The strobe's delays as the I/O controls set them, against the last
// exposure (2000 us at line 600 and 41.2 frames a second: 247 lines in a
// frame of 3003, shutter 2756): video mode delay 0 counts back from the
// exposure start ((2756 + 4) x 600 / 74.25 = 22,303 us), one tick when it
// reaches past it; delay 1 stays a microsecond short of the frame (3003 x
// 600 / 74.25 = 24,266 us).
TEST(Mtr3cmos08020kpa, StrobeDelaysFollowTheExposure) {
  constexpr uint32_t kDelayMode = 34, kStrobeDelay = 36;  // I/O-control codes
  struct Case {
    int32_t mode, delay;
    sony::Rows rows;
  };
  const Case cases[] = {
      {0, 1000, Join({Words(0xEC1C, 0xEC1D, (22303 - 1000) * 50), Words(0xEC20, 0xEC21, 0)})},
      {0, 30000, Join({Words(0xEC1C, 0xEC1D, 1), Words(0xEC20, 0xEC21, 0)})},
      {1, 1000, Join({Words(0xEC1C, 0xEC1D, 22303 * 50), Words(0xEC20, 0xEC21, 1000 * 50)})},
      {1, 30000, Join({Words(0xEC1C, 0xEC1D, 22303 * 50), Words(0xEC20, 0xEC21, 24265 * 50)})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", delay " << c.delay);
    CmosCamera cam(kUsb3Row);
    Streaming(cam, 0);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PRECISE_FRAMERATE, 412));
    int32_t out = 0;
    ASSERT_EQ(S_OK, Nerilux_IoControl(cam.handle, 0, kDelayMode, c.mode, &out));
    ASSERT_EQ(S_OK, Nerilux_IoControl(cam.handle, 0, kStrobeDelay, c.delay, &out));
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(2000));
    std::vector<StampedRow> rows = BoardRows(cam);
    ExpectEndsWith(rows, c.rows);
  }
}

// In trigger mode the exposure's fixed part is the readout's start: 4 lines
// of 600 clocks and 2.53 us, 34 us; never the whole exposure.
TEST(Mtr3cmos08020kpa, TriggerModeExposureOffset) {
  const struct { uint32_t micros, offset; } cases[] = {{2000, 34}, {50, 34}, {34, 33}, {32, 31}};
  CmosCamera cam(kUsb3Row);
  Streaming(cam, 0);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 1));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.micros);
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(c.micros));
    size_t at = 8;  // after the sensor's shutter and frame
    ExpectRows(BoardRows(cam),
               Join({Words(0xEC06, 0xEC10, (c.micros - c.offset) * 50),
                     {{'B', 0xEC26, static_cast<uint16_t>(c.offset * 50)}}}),
               &at);
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetSequencerExpoTime(2, c.micros));
    ExpectRows(BoardRows(cam), Join({{{'B', 0xEC52, 2}}, Words(0xEC44, 0xEC46, (c.micros - c.offset) * 50)}));
  }
}

// Line times from the bandwidth by row, depth and readout (odd values made
// even, at most 0xFFFE), and the highest rate of the shortest frame, the
// window + 170 lines.
TEST(Mtr3cmos08020kpa, LineTimesAndShortestFrame) {
  // clang-format off
  ExpectLineRates(
      {
          {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 100, 600, 412},   {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 33, 1818, 136},
          {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 7, 8572, 28},     {kUsb3Row, 0, NX_PIXELFORMAT_RAW12, 100, 1092, 226},
          {kUsb3Row, 1, NX_PIXELFORMAT_RAW8, 100, 416, 1131},  {kUsb3Row, 1, NX_PIXELFORMAT_RAW12, 100, 510, 922},
          {kUsb2Row, 0, NX_PIXELFORMAT_RAW8, 100, 6142, 40},   {kUsb2Row, 1, NX_PIXELFORMAT_RAW12, 100, 5776, 81},
          {kUsb2Row, 0, NX_PIXELFORMAT_RAW12, 1, 0xFFFE, 3},
      },
      [](const CmosCamera& cam) { return HeldLineLength(BoardRows(cam)); });
  // clang-format on
}

// Video mode: the shortest frame (window + 170 lines) at the line time;
// trigger mode: the board's readout plus a microsecond, and one frame of
// 65535 lines plus 15 s.
TEST(Mtr3cmos08020kpa, FrameRateLimits) {
  {
    // Before any exposure: the first line time, 546, and readout, 3018 lines.
    CmosCamera opened(kUsb3Row);
    ASSERT_EQ(S_OK, opened.Impl()->EnsureOpen());
    opened.Dev().triggerMode = 1;
    EXPECT_EQ(450u, opened.Dev().GetMaxFrameRate());  // 10,000,000 / (3018 x 546 / 74.25 + 1)
  }
  CmosCamera cam(kUsb3Row);
  Streaming(cam, 0);
  EXPECT_EQ(412u, cam.Dev().GetMaxFrameRate());  // 742,500,000 / (3002 x 600)
  EXPECT_EQ(1u, cam.Dev().GetMinFrameRate());
  cam.Dev().triggerMode = 1;
  EXPECT_EQ(412u, cam.Dev().GetMaxFrameRate());  // 10,000,000 / (3002 x 600 / 74.25 + 1)
  EXPECT_EQ(0u, cam.Dev().GetMinFrameRate());    // 10,000,000 / (600 x 882.63 + 15,000,000)
  cam.Dev().triggerMode = 0;
  EXPECT_EQ(0x30000043u, cam.Dev().GetCaps() & 0x30000043u);
}

// 0.1 dB steps in 0x0714/0x0715; the sequencer takes one more.
TEST(Mtr3cmos08020kpa, GainCodes) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ExpectGainCodes(
      cam, {{-1, 100, 0}, {-1, 1000, 200}, {-1, 5000, 339}},
      [](uint16_t code) {
        return sony::Rows{kHold, Br(0x0714, code & 0xFF), Br(0x0715, (code >> 8) & 1), kRelease};
      },
      1, BoardRows);
}

// The sensor's trigger switch, in standby with its trigger readout held.
sony::Rows SensorTrigger(bool on) {
  // clang-format off
  return {Br(0x0200, 1), Br(0x0210, 1), Br(0x0600, on ? 0x0A : 0x00), Br(0x0200, 0), Br(0x0210, 0),
          {'B', 0xEC00, static_cast<uint16_t>(on)}};
  // clang-format on
}

// A start in trigger mode takes one 50 us frame by software trigger before
// the stream: 16 us of exposure after the 34 us offset.
TEST(Mtr3cmos08020kpa, TriggerStartTakesOneShortFrame) {
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  ASSERT_EQ(S_OK, Nerilux_put_Speed(cam.handle, 8));
  ASSERT_EQ(S_OK, Nerilux_put_Speed(cam.handle, 9));
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 1));
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Dev().StartStep());
  // clang-format off
  ExpectFromFirst(BoardRows(cam),
                  Join({SensorTrigger(true), {{'B', 0xEC01, 5}, {'U', 0, 0}},
                        Words(0xEC06, 0xEC10, 800), {{'B', 0xEC26, 1700}, {'U', 0, 0}, {'B', 0xEC0A, 0},
                        {'B', 0xEC0A, 1}, {'B', 0xEC0A, 0}, {'U', 0, 0}, {'B', 0xEC01, 5}, {'U', 0, 0},
                        {'B', 0xEE00, 1}}}),
                  false);
  // clang-format on
}

// Trigger counts: a burst with a software pulse from the software source,
// none from the input; 0 re-arms the sensor's trigger with a count of one,
// re-entering trigger mode 100 ms after leaving it.
TEST(Mtr3cmos08020kpa, TriggerCounts) {
  // The pulse is one bulk request.
  const sony::Rows pulse = {{'B', 0xEC0A, 0}, {'B', 0xEC0A, 1}, {'B', 0xEC0A, 0}, {'K', 0, 0}};
  // clang-format off
  ExpectTriggerCounts(kUsb3Row, {
      {"software burst", 1, -1, 4, Join({{{'B', 0xEC03, 4}}, pulse})},
      {"input burst", 2, 0, 4, {{'B', 0xEC03, 4}}},
      {"mixed burst", 3, 0, 2, Join({{{'B', 0xEC03, 2}}, pulse})},
      {"cancel", 1, -1, 0xFFFF, Join({{{'B', 0xEC03, 0xFFFF}}, pulse})},
  });
  // clang-format on
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 1));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().Trigger(0));
  ExpectFromFirst(BoardRows(cam), Join({SensorTrigger(false), {{'B', 0xEC03, 1}, {'P', 0, 100}}, SensorTrigger(true)}),
                  false);
}

// Video mode stops the sequencer and puts the sensor out of trigger mode
// after the exposure and gain are sent again.
TEST(Mtr3cmos08020kpa, TriggerModeSwitch) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  cam.Clear();
  cam.Dev().triggerMode = 2;
  cam.Dev().SetTriggerMode();
  ExpectFromFirst(BoardRows(cam), Join({SensorTrigger(true), {{'B', 0xEC29, 0}}}), false);
  cam.Clear();
  cam.Dev().triggerMode = 0;
  cam.Dev().SetTriggerMode();
  const std::vector<StampedRow> rows = BoardRows(cam);
  ExpectFromFirst(rows, {{'B', 0xEC29, 0}, {'B', 0xEC50, 0}}, false);
  ExpectEndsWith(rows, SensorTrigger(false));
}

// The sensor's temperature latched, then its count read from 0x1294 in
// 0.1 degC: (count - 51.784) x 7.619, truncated towards 0.
TEST(Mtr3cmos08020kpa, StopAndTemperature) {
  const struct {
    uint16_t count;
    int16_t tenths;
  } cases[] = {{100, 367}, {51, -5}, {0, -394}};
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    ASSERT_TRUE(vsim_set_register(cam.id, 0x1294, c.count));
    cam.Clear();
    int16_t temperature = 0;
    EXPECT_EQ(S_OK, cam.Dev().GetTemperature(&temperature));
    EXPECT_EQ(c.tenths, temperature);
    ExpectRows(BoardRows(cam), {Br(0x0796, 1), Br(0x0796, 0)});
    const std::vector<uint16_t> reads = cam.Reads(0x0A, 2);
    ASSERT_FALSE(reads.empty());
    for (uint16_t reg : reads) EXPECT_EQ(0x1294, reg);
  }
  EXPECT_EQ(E_POINTER, cam.Dev().GetTemperature(nullptr));
  ExpectStop(cam, {Br(0x0200, 1)});
}

}  // namespace mtr3cmos08020kpa_test
}  // namespace vantrel::test
