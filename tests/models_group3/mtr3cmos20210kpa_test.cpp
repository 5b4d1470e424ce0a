// MTR3CMOS20210KPA on a simulated board: its writes against its
// documentation's: the bring-up with the board's ISP set up, the reduced
// modes the board crops, the line length with the sensor's timing pair
// (one table in every mode), the exposure and its strobe delays in video
// and trigger mode, the gain codes, the frame memory, the window, the still
// switch with the ISP off for a raw still, the re-armed trigger and the
// temperature.
#include "models/group03/catalogue_rows.h"
#include "models_group2/sensor4496_rows.h"
#include "models_group3/io_line_camera.h"

namespace vantrel::test {
namespace mtr3cmos20210kpa_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x1574, kUsb2Row = 0x1575;
using board7425::ExpectBandwidthRows;
using board7425::kBulk;
using board7425::kFlush;
using sensor4496::FrameMemory8;
using sensor4496::kHold;
using sensor4496::kRelease;
using sensor4496::LineRows;

// The reduced modes' list: sensor rows, then the board's mode rows.
sony::Rows ReducedMode(uint16_t board0400, uint16_t board0D00, uint16_t board0E00) {
  // clang-format off
  return {Br(0x023C, 0x09), Br(0x02D0, 0xD0), Br(0x02D1, 0x08), Br(0x02D2, 0xD0), Br(0x02D3, 0x08),
          Br(0x02E2, 0x04), Br(0x02E3, 0x0A), Br(0x02E5, 0x02), Br(0x02E6, 0x0E), Br(0x043E, 0x23),
          Br(0x0721, 0xC9), Br(0x0722, 0xB0), Br(0x0746, 0x32), Br(0x080D, 0x04), {'B', 0x0400, board0400},
          {'B', 0x0D00, board0D00}, {'B', 0x0E00, board0E00}, kBulk};
  // clang-format on
}
// The board's ISP set up for the sensor's colour frames: on, its gamma,
// Bayer code 4, demosaic method 1.
const sony::Rows kIspSetup = {{'B', 0xF200, 1}, {'B', 0xFA00, 1}, {'B', 0xF400, 4}, {'B', 0xF600, 1}};

TEST(Mtr3cmos20210kpa, OpenReadsChipThenVersion) {
  board7425::ExpectOpenWithoutVersionByte(kUsb3Row, 0x30080043);
  EXPECT_TRUE(Group03SimulatorOnly("mtr3cmos20210kpa"));
  CmosCamera cam(kUsb3Row);
  const WordList words = cam.Dev().GetWordList();
  ASSERT_EQ(2, words.count);
  EXPECT_EQ(0xFFFF, words.value[0]);
  EXPECT_EQ(0xFFFF, words.value[1]);
}

TEST(Mtr3cmos20210kpa, StartUpTranscript) {
  // clang-format off
  const sony::Rows expected = Join({
      {{'B', 0x1002, 0x0001}, {'B', 0x0200, 0}},
      sensor4496::kPrograms,
      sensor4496::kFullMode,
      {// The whole window: all 4512 columns, 4496 + 80 rows from row 0.
       Br(0x0304, 0x03), Br(0x0320, 0), Br(0x0321, 0), Br(0x0322, 0), Br(0x0323, 0), Br(0x0324, 0xA0),
       Br(0x0325, 0x11), Br(0x0326, 0xE0), Br(0x0327, 0x11), {'B', 0x0800, 1124}, {'B', 0x0900, 4496},
       {'B', 0x0A00, 2}, {'B', 0x0B00, 75}, kBulk},
      // 20,218,112 bytes a frame in 24 slots; 4 packets a row and 25 x 16 bytes.
      FrameMemory8(4496, 4496), FrameMemory8(4496, 4496), LineRows(914, 3, 24), kFlush,
      {{'B', 0x1002, 0x0000}, {'B', 0x1002, 0x1000}, {'B', 0xEC32, 1}, {'B', 0xEE00, 1}, kBulk},
      kIspSetup, kFlush,
  });
  // clang-format on
  CmosCamera cam(kUsb3Row);
  ExpectStartUp(cam, expected);
  EXPECT_EQ(0x1904, FrameMemory8(4496, 4496)[6].value);
  EXPECT_EQ(22480, FrameMemory8(4496, 4496)[7].value);
  ExpectStop(cam, {{'B', 0x1002, 0x0001}});
}

// The reduced modes: the sensor's mode list, its crop switched off by
// single writes, the board's crop (one column unit and 26 rows further in
// the smallest), then the frame memory and the line length.
TEST(Mtr3cmos20210kpa, ReducedModesCroppedByTheBoard) {
  const sony::Rows sensorCropOff = {Br(0x0304, 0x00), Br(0x0305, 0x00)};
  const struct {
    uint32_t res;
    sony::Rows rows;
  } cases[] = {
      {1, Join({ReducedMode(1, 0, 0),
                sensorCropOff,
                {{'B', 0x0800, 560}, {'B', 0x0900, 2240}, {'B', 0x0A00, 2}, {'B', 0x0B00, 46}, kBulk},
                FrameMemory8(2240, 2240),
                FrameMemory8(2240, 2240),
                LineRows(492, 0, 0),
                kFlush})},
      {2, Join({ReducedMode(3, 1, 1),
                sensorCropOff,
                {{'B', 0x0800, 280}, {'B', 0x0900, 1120}, {'B', 0x0A00, 3}, {'B', 0x0B00, 20}, kBulk},
                FrameMemory8(1120, 1120),
                FrameMemory8(1120, 1120),
                LineRows(492, 0, 0),
                kFlush})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.res);
    CmosCamera cam(kUsb3Row);
    ExpectStartUp(cam, c.rows, c.res, false);
  }
}

// One table of timing pairs in every mode (the reduced modes too); the
// line base by link, mode and depth.
TEST(Mtr3cmos20210kpa, LineLengthAndTimingPair) {
  ExpectBandwidthRows({
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 100, LineRows(914, 3, 24)},
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 50, LineRows(1828, 8, 202)},
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW12, 100, LineRows(1828, 8, 202)},
      {kUsb3Row, 1, NX_PIXELFORMAT_RAW8, 93, LineRows(530, 0, 203)},  // 529 made even
      {kUsb3Row, 2, NX_PIXELFORMAT_RAW12, 100, LineRows(894, 3, 24)},
      {kUsb2Row, 0, NX_PIXELFORMAT_RAW8, 100, LineRows(10124, 15, 255)},
      {kUsb2Row, 0, NX_PIXELFORMAT_RAW12, 100, LineRows(20248, 15, 255)},
      {kUsb2Row, 1, NX_PIXELFORMAT_RAW8, 100, LineRows(4982, 15, 255)},
  });
}

// 10,000 us at line 914 and 10.0 frames a second: frame 8123 lines.
// Video: offset 3 us, 812 lines, shutter 7311; 499,850 exposure ticks;
// loop period 5,000,000 ticks; trigger frame (4496 + 165 lines) 2,868,790
// ticks; the first strobe delay (7311 + 4) x 914 / 74.25 = 90,045 us.
// Trigger mode: offset 27 us (1350 ticks), 810 lines, both delays 0. An
// exposure past 24 bits of lines keeps the longest frame behind 10 lines.
TEST(Mtr3cmos20210kpa, ExposureInVideoAndTriggerMode) {
  const sony::Rows timing = {{'B', 0xEC24, 0x2B}, {'B', 0xEC25, 0xC636}, {'B', 0xEC35, 0x4C}, {'B', 0xEC36, 0x4B40}};
  const auto frame = [](uint32_t v) {
    return sony::Rows{Br(0x02D4, v & 0xFF), Br(0x02D5, (v >> 8) & 0xFF), Br(0x02D6, (v >> 16) & 0xFF), kRelease};
  };
  const auto shutter = [](uint32_t s) {
    return sony::Rows{kHold, Br(0x0440, s & 0xFF), Br(0x0441, (s >> 8) & 0xFF), Br(0x0442, (s >> 16) & 0xFF)};
  };
  const struct {
    const char* name;
    int32_t trigger;
    uint32_t micros;
    sony::Rows rows;
  } cases[] = {
      {"video", 0, 10000,
       Join({shutter(7311),
             frame(8123),
             {{'B', 0xEC05, 0x0007}, {'B', 0xEC06, 0xA08A}, {'B', 0xEC26, 150}},
             timing,
             {{'B', 0xEC30, 0},
              {'B', 0xEC31, 7311},
              {'B', 0xEC1C, 0x44},
              {'B', 0xEC1D, 0xB2EA},
              {'B', 0xEC20, 0},
              {'B', 0xEC21, 0},
              kBulk}})},
      {"trigger", 1, 10000,
       Join({shutter(7313),
             frame(8123),
             {{'B', 0xEC05, 0x0007}, {'B', 0xEC06, 0x9BDA}, {'B', 0xEC26, 1350}},
             timing,
             {{'B', 0xEC30, 0},
              {'B', 0xEC31, 7313},
              {'B', 0xEC1C, 0},
              {'B', 0xEC1D, 0},
              {'B', 0xEC20, 0},
              {'B', 0xEC21, 0},
              kBulk}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kUsb3Row);
    Started(cam, 0);
    if (c.trigger) {
      ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, c.trigger));
    }
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PRECISE_FRAMERATE, 100));
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(c.micros));
    ExpectRows(SonyWrites(cam), c.rows);
  }
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(250000000));
  size_t at = 0;
  ExpectRows(SonyWrites(cam), Join({shutter(10), frame(0xFFFFFF)}), &at);
}

// 200 x log10(gain / 100): 400 % is 120, 5000 % is 339 (nine bits); the
// sequencer's code is one above.
TEST(Mtr3cmos20210kpa, GainCodes) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  const struct { uint16_t gain, code; } cases[] = {{100, 0}, {400, 120}, {5000, 339}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gain);
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetExpoGain(c.gain));
    ExpectRows(SonyWrites(cam), {kHold, Br(0x0714, c.code & 0xFF), Br(0x0715, (c.code >> 8) & 1), kRelease, kBulk});
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetSequencerGain(2, c.gain));
    ExpectRows(SonyWrites(cam), {{'B', 0xEC52, 2}, {'B', 0xEC43, static_cast<uint16_t>(c.code + 1)}, kBulk});
  }
}

// At 16 bits a 4496 x 4496 frame takes 40,432,128 bytes: 11 slots; a row
// is 8 whole packets and 50 x 16 bytes, 9 packets.
TEST(Mtr3cmos20210kpa, FrameMemoryAtSixteenBits) {
  CmosCamera cam(kUsb3Row);
  OpenedAt(cam, 0, NX_PIXELFORMAT_RAW12);
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  const uint32_t b = 40432128, all = 11 * b;
  // clang-format off
  ExpectFromFirst(SonyWrites(cam),
                  {{'B', 0xB600, 11}, {'B', 0xB800, static_cast<uint16_t>(b & 0xFFF8)},
                   {'B', 0xBA00, static_cast<uint16_t>(b >> 16)}, {'B', 0xBC00, static_cast<uint16_t>(all & 0xFFFF)},
                   {'B', 0xBE00, static_cast<uint16_t>(all >> 16)}, kBulk, {'B', 0x5A00, 0x3208},
                   {'B', 0x5C00, 40464}},
                  false);
  // clang-format on
}

// The board crops at full resolution from the left edge (the sensor from
// the top row), in the reduced modes alone; regions at least 256 x 32.
TEST(Mtr3cmos20210kpa, Window) {
  const RECT rect{16, 8, 528, 264};
  // clang-format off
  ExpectWindowWrites(kUsb3Row, 0, rect,
                     {Br(0x0304, 0x03), Br(0x0320, 0), Br(0x0321, 0), Br(0x0322, 8), Br(0x0323, 0), Br(0x0324, 0xA0),
                      Br(0x0325, 0x11), Br(0x0326, 0x50), Br(0x0327, 0x01), {'B', 0x0800, 128}, {'B', 0x0900, 256},
                      {'B', 0x0A00, 6}, {'B', 0x0B00, 75}, kBulk});
  // clang-format on
  // clang-format off
  ExpectWindowWrites(kUsb3Row, 2, rect,
                     {Br(0x0304, 0x00), Br(0x0305, 0x00), {'B', 0x0800, 128}, {'B', 0x0900, 256}, {'B', 0x0A00, 7},
                      {'B', 0x0B00, 28}, kBulk});
  // clang-format on
  ExpectNormalized(kUsb3Row, 0, RECT{0, 0, 0, 0}, RECT{0, 0, 4496, 4496});
  ExpectNormalized(kUsb3Row, 0, RECT{100, 100, 200, 140}, RECT{96, 96, 352, 144});
  ExpectNormalized(kUsb3Row, 2, RECT{1100, 1100, 1120, 1120}, RECT{864, 1088, 1120, 1120});
}

// Into a still the readout of its resolution with the camera's exposure,
// the sensor run and released, the ISP off only for a raw still, the
// frame memory flushed; back out the preview's readout.
TEST(Mtr3cmos20210kpa, StillSwitch) {
  for (const int32_t raw : {0, 1}) {
    SCOPED_TRACE(raw);
    CmosCamera cam(kUsb3Row);
    Started(cam, 1);
    ASSERT_EQ(S_OK, cam.Api()->SwitchStillResolution(0, 1, raw));
    const std::vector<StampedRow> in = SonyWrites(cam);
    size_t at = 0;
    ExpectRows(in, {{'B', 0x1002, 0x0001}, {'P', 0, 10}, Br(0x023C, 0x01)}, &at);
    // clang-format off
    ExpectEndsWith(in, {{'B', 0x1002, 0x0000}, {'B', 0x1002, 0x1000},
                        {'B', 0xF200, static_cast<uint16_t>(raw ? 0 : 1)}, {'B', 0xB200, 1}, {'R', 0, 0},
                        {'B', 0xB200, 0}});
    // clang-format on
    EXPECT_EQ(0, cam.Pl().resolution);
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Api()->SwitchStillResolution(0, 0, 0));
    EXPECT_EQ(1, cam.Pl().resolution);
    ExpectEndsWith(SonyWrites(cam), {{'B', 0xF200, 1}, {'B', 0xB200, 1}, {'R', 0, 0}, {'B', 0xB200, 0}});
  }
}

// A count of 0 re-arms the sensor: held, the trigger switched off, a burst
// of one, 50 ms, switched on, flushed, let go.
TEST(Mtr3cmos20210kpa, RearmedTriggerAndTemperature) {
  const auto triggerSwitch = [](uint16_t on) {
    // clang-format off
    return sony::Rows{{'B', 0x1002, 0x0001}, {'B', 0x1002, 0x1001}, Br(0x0600, on ? 0x0A : 0x00),
                      {'B', 0x1002, 0x0000}, {'B', 0x1002, 0x1000}, {'B', 0xEC00, on},
                      kBulk};
    // clang-format on
  };
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 1));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().Trigger(0));
  // clang-format off
  ExpectRows(SonyWrites(cam), Join({{{'Z', 0, 1}, {'P', 0, 10}}, triggerSwitch(0), {{'B', 0xEC03, 1}, {'P', 0, 50}},
                                    triggerSwitch(1), kFlush, {{'Z', 0, 0}}}));
  // clang-format on
  // (100 - 51.784) x 160 / 21 = 367.4: 367 tenths.
  ASSERT_EQ(1, vsim_set_register(cam.id, 0x1294, 100));
  cam.Clear();
  int16_t tenths = 0;
  EXPECT_EQ(S_OK, cam.Dev().GetTemperature(&tenths));
  EXPECT_EQ(367, tenths);
  ExpectRows(SonyWrites(cam), {{'B', 0x1007, 0x9601}, {'B', 0x1007, 0x9600}});
}

// The sample width switched with the frame memory's strobe raised around a
// FIFO reset: the depth flag, the line length for 12 bits (1828, its
// timing pair), the strobe lowered.
TEST(Mtr3cmos20210kpa, BitDepthSwitch) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12));
  cam.Clear();
  cam.Dev().SetHighBitDepth(true);
  const std::vector<StampedRow> rows = SonyWrites(cam);
  size_t at = 0;
  // clang-format off
  ExpectRows(rows, Join({{{'B', 0xB200, 1}, {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 1}, {'B', 0x0200, 1}, {'U', 0, 0}},
                         LineRows(1828, 8, 202)}),
             &at);
  // clang-format on
  ExpectEndsWith(rows, {{'B', 0xB200, 0}});
}

// The frame-rate bounds at line 914 on the full window: 742,500,000 /
// (4616 x 914) = 175 and 1 in video mode; in trigger mode the trigger
// frame of 4661 lines and a microsecond, 174, and at the slowest a
// 65535-line frame and 15 s, 0.
TEST(Mtr3cmos20210kpa, FrameRateBounds) {
  for (const int32_t trigger : {0, 1}) {
    SCOPED_TRACE(trigger);
    CmosCamera cam(kUsb3Row);
    Started(cam, 0);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, trigger));
    ASSERT_EQ(S_OK, cam.Dev().SetExpoTime(10000));
    EXPECT_EQ(trigger ? 174u : 175u, cam.Dev().GetMaxFrameRate());
    EXPECT_EQ(trigger ? 0u : 1u, cam.Dev().GetMinFrameRate());
  }
}

}  // namespace mtr3cmos20210kpa_test
}  // namespace vantrel::test
