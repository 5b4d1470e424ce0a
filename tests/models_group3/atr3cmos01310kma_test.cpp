// ATR3CMOS01310KMA on a simulated board: its writes against its
// documentation's: the bring-up with the sensor's register image and
// calibration, the window and the frame it sets, the exposure in 48 MHz
// clocks, the gain pair, the line lengths by speed, the frame memory, the
// region rule, the trigger gate, the cooling, the still switch and the
// stop.
#include "models/group03/catalogue_rows.h"
#include "models_group3/io_line_camera.h"

namespace vantrel::test {
namespace atr3cmos01310kma_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x152F, kUsb2Row = 0x1530;
const sony::Row kBulk = {'K', 0, 0};
const sony::Row kSkip = {'U', 0, 0};
const sony::Rows kFlush = {{'B', 0xB200, 1}, {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 30}, {'B', 0xB200, 0}};

// Sensor register `reg` through the board's window from 0x1000 on.
constexpr sony::Row Sn(uint16_t reg, uint16_t value) { return {'B', static_cast<uint16_t>(0x1000 + reg), value}; }

// The normal register image as far as it is known: the telling registers,
// then 0x1DA to 0x1FF all 0.
sony::Rows NormalImage() {
  // clang-format off
  sony::Rows rows = {Sn(0x000, 0x10), Sn(0x001, 0xB0), Sn(0x002, 0x0E), Sn(0x003, 0xFF), Sn(0x004, 0x07),
                     Sn(0x005, 0x4C), Sn(0x009, 0x81), Sn(0x00A, 0x04), Sn(0x00B, 0x11), Sn(0x00F, 0x40),
                     Sn(0x017, 0x08), Sn(0x02C, 0x01), Sn(0x02D, 0x04), Sn(0x02E, 0x41), Sn(0x02F, 0x2D),
                     Sn(0x1C2, 0x9F)};
  // clang-format on
  for (uint16_t reg = 0x1DA; reg <= 0x1FF; ++reg) rows.push_back(Sn(reg, 0));
  rows.push_back(kBulk);
  return rows;
}

// The window's list: the board's crop, the sensor's first row and rows.
sony::Rows WindowRows(uint16_t w, uint16_t h, uint16_t b0b00, uint16_t b0a00, uint16_t top, uint16_t rows) {
  return {{'B', 0x0B00, b0b00},
          {'B', 0x0900, h},
          {'B', 0x0A00, b0a00},
          {'B', 0x0800, static_cast<uint16_t>(w / 4)},
          Sn(0x016, top),
          Sn(0x017, static_cast<uint16_t>((top >> 8) + (rows << 3))),
          Sn(0x018, static_cast<uint16_t>(rows >> 5)),
          kBulk};
}

// The sensor restarted with line `line` and frame `frame`.
sony::Rows Restart(uint16_t line, uint32_t frame) {
  // clang-format off
  return {{'B', 0x0700, 0},    {'B', 0x0500, 0},    {'B', 0x0600, 0},      Sn(0x000, 0x12),
          {'B', 0x1F04, 0},    {'B', 0x0100, 0},    {'B', 0xEE00, 0},      {'B', 0x0700, line},
          {'B', 0x0500, static_cast<uint16_t>(frame >> 16)},                {'B', 0x0600, static_cast<uint16_t>(frame)},
          Sn(0x000, 0x10),     {'B', 0x1F04, 1},    {'B', 0x0100, 0xFFFF}, {'B', 0xEE00, 1},
          kBulk};
  // clang-format on
}

TEST(Atr3cmos01310kma, StartUpTranscript) {
  // clang-format off
  const sony::Rows expected = Join({
      {{'B', 0x0200, 0}, {'B', 0x0C00, 0}, {'P', 0, 5}, {'B', 0x0F00, 0}},
      NormalImage(),
      {Sn(0x1D5, 0xBF), {'P', 0, 100}, Sn(0x1D7, 0x20), {'P', 0, 100}, Sn(0x1D5, 0x9F), {'P', 0, 100},
       Sn(0x1C2, 0x0F)},
      WindowRows(1280, 1024, 10, 5, 18, 1028),
      {kSkip},
      Restart(1480, 1055),
      kFlush,
      {{'P', 0, 3}, Sn(0x000, 0x10), {'P', 0, 10}, {'B', 0x1F04, 1}, {'B', 0x0100, 0xFFFF}, {'B', 0xEE00, 1},
       {'B', 0x1C00, 0}, {'B', 0x1B00, 1}},
  });
  // clang-format on
  CmosCamera cam(kUsb3Row);
  ExpectStartUp(cam, expected);
  EXPECT_TRUE(Group03SimulatorOnly("atr3cmos01310kma"));
  ExpectStop(cam, {{'B', 0x0100, 0}});
}

// The low-noise image differs in its telling registers.
TEST(Atr3cmos01310kma, LowNoiseImage) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_LOW_NOISE, 1));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetLowNoise(1));
  // clang-format off
  ExpectFromFirst(SonyWrites(cam),
                  {{'B', 0x0100, 0}, {'B', 0x0200, 0}, {'B', 0x0C00, 0}, {'B', 0x0F00, 1}, Sn(0x000, 0x10),
                   Sn(0x001, 0xB0), Sn(0x002, 0x0A), Sn(0x003, 0xFF), Sn(0x004, 0x07), Sn(0x005, 0x3A),
                   Sn(0x009, 0x5F), Sn(0x00A, 0x05), Sn(0x00B, 0x29), Sn(0x00F, 0x50), Sn(0x017, 0xA8),
                   Sn(0x02C, 0x33), Sn(0x02D, 0x66), Sn(0x02E, 0x20), Sn(0x02F, 0x0A), Sn(0x1C2, 0x8F)},
                  false);
  // clang-format on
}

// One exposure's list: the shutter cleared, the frame, 5 ms, the shutter;
// the exposure in 48 MHz ticks, the shutter's and the full frame's clocks.
sony::Rows Exposure(uint32_t frame, uint32_t s, uint64_t ticks, uint32_t line) {
  const uint32_t sc = line * s;
  const uint64_t fc = uint64_t{line} * 1055;
  // clang-format off
  return {Sn(0x00B, 0x1E), Sn(0x00C, 0), Sn(0x00D, 0), Sn(0x00E, 0),
          {'B', 0x0500, static_cast<uint16_t>(frame >> 16)}, {'B', 0x0600, static_cast<uint16_t>(frame & 0xFFFF)},
          Sn(0x00B, s & 0xFF), Sn(0x00C, (s >> 8) & 0xFF), Sn(0x00D, (s >> 16) & 0xFF), Sn(0x00E, (s >> 24) & 0x0F),
          {'B', 0xEC05, static_cast<uint16_t>(ticks >> 32)}, {'B', 0xEC06, static_cast<uint16_t>(ticks >> 16)},
          {'B', 0xEC10, static_cast<uint16_t>(ticks)}, {'B', 0xEC30, static_cast<uint16_t>(sc >> 16)},
          {'B', 0xEC31, static_cast<uint16_t>(sc)}, {'B', 0xEC24, static_cast<uint16_t>(fc >> 32)},
          {'B', 0xEC0C, static_cast<uint16_t>(fc >> 16)}, {'B', 0xEC25, static_cast<uint16_t>(fc)}, kBulk};
  // clang-format on
}

// At line 1480 and the full window (frame 1055): 10,000 us is 324 lines,
// shutter 731 (1,081,880 clocks; the frame 1,561,400); 1 s is 32,432 lines
// and stretches the frame to 32,434; 63 us is 2.04 lines, the least 2.
TEST(Atr3cmos01310kma, Exposure) {
  ExpectExposureWrites(kUsb3Row, 3,
                       {
                           {"10 ms", 0, 10000, Exposure(1055, 731, 480000, 1480)},
                           {"1 s", 0, 1000000, Exposure(32434, 0, 48000000, 1480)},
                           {"63 us", 0, 63, Exposure(1055, 1053, 3024, 1480)},
                       });
  EXPECT_EQ(1081880u, 1480u * 731);
}

// The frame follows the window's sensor rows: 1000 rows give 1031 lines,
// 1001 give 1034; binned 512 rows are 1024 sensor rows, 1055 lines.
TEST(Atr3cmos01310kma, FrameFollowsTheWindow) {
  const struct {
    uint32_t res;
    RECT rect;
    uint16_t frame;
  } cases[] = {{0, {0, 0, 1280, 1000}, 1031}, {0, {0, 0, 1280, 1001}, 1034}, {1, {0, 0, 640, 512}, 1055}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame);
    CmosCamera cam(kUsb3Row);
    Started(cam, c.res);
    cam.Dev().WriteRoi(&c.rect);
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(100));
    const std::vector<StampedRow> rows = SonyWrites(cam);
    ASSERT_GT(rows.size(), 5u);
    EXPECT_EQ((sony::Row{'B', 0x0600, c.frame}), rows[5].row);
  }
}

// 0.04 a percent above 50 %: the first code at least 4, the second 2 to
// 15; HDR with low noise off takes 62 and 4, the sequencer's HDR always.
// A gain below 38 % rounds below 0: the least codes, not a wrapped one.
TEST(Atr3cmos01310kma, GainPairs) {
  const struct {
    int32_t cg;
    uint16_t gain, a, b;
  } cases[] = {{0, 100, 4, 2}, {0, 500, 18, 15}, {0, 1600, 62, 15}, {2, 300, 62, 4}, {0, 30, 4, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "cg " << c.cg << ", gain " << c.gain);
    CmosCamera cam(kUsb3Row);
    Started(cam, 0);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_CG, c.cg));
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetExpoGain(c.gain));
    ExpectRows(SonyWrites(cam), {Sn(0x11F, c.a), Sn(0x120, c.b), kBulk});
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetSequencerGain(3, c.gain));
    ExpectRows(SonyWrites(cam), {{'B', 0xEC52, 3}, {'B', 0xEC43, static_cast<uint16_t>((c.b << 8) + c.a)}, kBulk});
  }
}

// Line lengths by speed: the fast ones on the fast link and binned; on
// USB 2.0 at full resolution by depth. Low noise slows the fastest level.
TEST(Atr3cmos01310kma, LineLengthsBySpeed) {
  const auto setSpeed = [](CmosCamera& cam, uint16_t speed) { ASSERT_EQ(S_OK, cam.Dev().SetSpeed(speed)); };
  // clang-format off
  ExpectLineTimes(
      {
          {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 0, 4550}, {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 2, 1790},
          {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 3, 1480}, {kUsb3Row, 0, NX_PIXELFORMAT_RAW16, 1, 2270},
          {kUsb2Row, 0, NX_PIXELFORMAT_RAW8, 3, 1936}, {kUsb2Row, 0, NX_PIXELFORMAT_RAW16, 3, 3872},
          {kUsb2Row, 0, NX_PIXELFORMAT_RAW16, 0, 15800}, {kUsb2Row, 1, NX_PIXELFORMAT_RAW16, 3, 1480},
      },
      setSpeed);
  // clang-format on
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_LOW_NOISE, 1));
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Dev().SetSpeed(3));
  EXPECT_EQ(1790, LastLineTime(cam));
}

// The frame memory of the full frame: 8-bit 1,314,816 bytes in 388 slots,
// a row of 1 whole packet and 16 x 16 bytes; 16-bit 2,625,536 bytes in
// 194 slots, 2 packets and 32 x 16 bytes.
TEST(Atr3cmos01310kma, FrameMemory) {
  const struct {
    int32_t format;
    uint32_t bytes;
    uint16_t slots, layout, packets;
  } cases[] = {{NX_PIXELFORMAT_RAW8, 1314816, 388, 0x1001, 2048}, {NX_PIXELFORMAT_RAW16, 2625536, 194, 0x2002, 3072}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    CmosCamera cam(kUsb3Row);
    Started(cam, 0);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, c.format));
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Dev().SetSpeed(3));
    const uint32_t all = uint32_t{c.slots} * c.bytes;
    // clang-format off
    ExpectFromFirst(SonyWrites(cam),
                    {{'B', 0xB600, c.slots}, {'B', 0xB800, static_cast<uint16_t>(c.bytes & 0xFFF8)},
                     {'B', 0xBA00, static_cast<uint16_t>(c.bytes >> 16)},
                     {'B', 0xBC00, static_cast<uint16_t>(all & 0xFFFF)},
                     {'B', 0xBE00, static_cast<uint16_t>(all >> 16)}, kBulk, {'B', 0x5A00, c.layout}, {'B', 0x5C00, c.packets}, {'B', 0x0700, 1480}},
                    false);
    // clang-format on
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetRealtime(false));
    ExpectRows(SonyWrites(cam), {{'B', 0xB600, c.slots}});
  }
}

TEST(Atr3cmos01310kma, RegionRule) {
  ExpectNormalized(kUsb3Row, 0, RECT{10, 3, 100, 20}, RECT{0, 0, 128, 32});
  ExpectNormalized(kUsb3Row, 0, RECT{0, 0, 0, 0}, RECT{0, 0, 1280, 1024});
  ExpectNormalized(kUsb3Row, 1, RECT{600, 500, 640, 512}, RECT{512, 480, 640, 512});
  ExpectWindowWrites(kUsb3Row, 1, RECT{64, 8, 320, 136}, WindowRows(256, 128, 6, 18, 34, 260));
}

// The gate: software trigger closes the free-running stream and opens the
// trigger input, as the start step does in trigger mode with the source
// held (then flushes in any mode); a cancel closes the input and lets the
// stream run; a count of one with the software source pulses it.
TEST(Atr3cmos01310kma, TriggerGate) {
  const sony::Rows open = Join({{{'B', 0x0100, 0}}, kFlush, {{'B', 0xEC00, 1}}});
  const sony::Rows close = Join({kFlush, {{'B', 0x0100, 0xFFFF}, {'B', 0xEC00, 0}}});
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ExpectTriggerModeWrites(cam, 1, Join({{{'Z', 0, 1}}, open, {{'B', 0xEC01, 5}, {'P', 0, 50}, {'Z', 0, 0}}}));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().StartStep());
  ExpectRows(SonyWrites(cam), Join({open, {{'B', 0xEC01, 5}}, kFlush}));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().Trigger(1));
  ExpectRows(SonyWrites(cam), {{'B', 0xEC03, 1}, {'B', 0xEC0A, 0}, {'B', 0xEC0A, 1}, {'B', 0xEC0A, 0}, kBulk});
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().Trigger(0xFFFF));
  ExpectRows(SonyWrites(cam), close);
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().Trigger(0));
  ExpectRows(SonyWrites(cam), Join({{{'Z', 0, 1}, {'P', 0, 10}}, close, {{'P', 0, 1}}, open, kFlush, {{'Z', 0, 0}}}));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().ResetTrigger());
  ExpectRows(SonyWrites(cam), {{'B', 0xB400, 0}, {'B', 0xB400, 1}});
}

// Heater levels 1 to 4 and any higher as 1; 0 only switches it off. The
// target after 20 ms; the fan off powers the TEC down.
TEST(Atr3cmos01310kma, Cooling) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  // clang-format off
  ExpectWrites(cam, {
                        {"heater 5", [](Cam& c) { return c.SetHeat(5); },
                         {{'B', 0x4E00, 350}, {'B', 0x4D00, 1}}},
                        {"heater 3", [](Cam& c) { return c.SetHeat(3); },
                         {{'B', 0x4E00, 150}, {'B', 0x4D00, 1}}},
                        {"heater off", [](Cam& c) { return c.SetHeat(0); }, {{'B', 0x4D00, 0}}},
                        {"target", [](Cam& c) { return c.SetTECTarget(-100); },
                         {{'P', 0, 20}, {'B', 0x4300, 0xFF9C}}},
                        {"fan off", [](Cam& c) { return c.SetFan(0); },
                         {{'B', 0x4200, 0}, {'B', 0x4A00, 0}, {'B', 0x4500, 0}}},
                        {"TEC on", [](Cam& c) { return c.SetTEC(1); },
                         {{'B', 0x4200, 0}, {'B', 0x4900, 0}, {'B', 0x4400, 0}, {'B', 0x4800, 0x30},
                          {'B', 0x4200, 1}}},
                    });
  // clang-format on
}

// Into the binned still: the sensor held, the stream stopped, the binned
// window, 50 ms, the sensor and the stream going again; back out the full
// window.
TEST(Atr3cmos01310kma, StillSwitch) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ASSERT_EQ(S_OK, cam.Api()->SwitchStillResolution(1, 1, 0));
  const std::vector<StampedRow> in = SonyWrites(cam);
  size_t at = 0;
  ExpectRows(in, Join({{Sn(0x000, 0x12), {'B', 0x0100, 0}}, WindowRows(640, 512, 6, 2, 18, 1028)}), &at);
  ExpectEndsWith(in, {Sn(0x000, 0x10), {'B', 0x0100, 0xFFFF}});
  EXPECT_GE(in.back().timeUs - in[in.size() - 3].timeUs, 50000u);
  EXPECT_EQ(1, cam.Pl().resolution);
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->SwitchStillResolution(1, 0, 0));
  EXPECT_EQ(0, cam.Pl().resolution);
  at = 0;
  ExpectRows(SonyWrites(cam), Join({{Sn(0x000, 0x12), {'B', 0x0100, 0}}, WindowRows(1280, 1024, 10, 5, 18, 1028)}),
             &at);
}

// The depth flag, then the speed again: the frame memory of 16-bit frames
// and the line length.
TEST(Atr3cmos01310kma, BitDepthSwitch) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW16));
  cam.Clear();
  cam.Dev().SetHighBitDepth(true);
  ExpectFromFirst(SonyWrites(cam), {{'B', 0x0200, 1}, {'B', 0xB600, 194}}, false);
}

// A sequencer entry at line 1480: 10,000 us is 324 lines in a frame of the
// window's 1024 rows + 30, shutter 730 (1,080,400 clocks); the live frame
// stays.
TEST(Atr3cmos01310kma, SequencerEntry) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetSequencerExpoTime(1, 10000));
  // clang-format off
  ExpectRows(SonyWrites(cam), {{'B', 0xEC52, 1}, {'B', 0xEC44, 7}, {'B', 0xEC46, 0x5300}, {'B', 0xEC47, 0},
                               {'B', 0xEC48, 730}, {'B', 0xEC49, 0}, {'B', 0xEC4A, 1054}, {'B', 0xEC40, 0x10},
                               {'B', 0xEC41, 0x7C50}, kBulk});
  // clang-format on
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetSequencerMode(0));
  ExpectFromFirst(SonyWrites(cam), {{'B', 0xEC50, 0}, Sn(0x00B, 0x1E)}, false);
}

}  // namespace atr3cmos01310kma_test
}  // namespace vantrel::test
