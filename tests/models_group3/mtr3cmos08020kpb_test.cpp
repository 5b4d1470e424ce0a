// MTR3CMOS08020KPB on a simulated board: its writes against its
// documentation's: the open, the start-up with the second program as far as
// it is known, the still switch into and out of the binned mode, line
// lengths from the bandwidth, the exposure's frame and shutter, the strobe
// when it reaches past the exposure start, and the trigger mode's rates.
#include "models/group03/catalogue_rows.h"
#include "models_group3/bridge_rows.h"
#include "models_group3/io_line_camera.h"

namespace vantrel::test {
namespace mtr3cmos08020kpb_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x15C6, kUsb2Row = 0x15C7;

const sony::Row kHold = Sen(0x0234, 1), kRelease = Sen(0x0234, 0);

// The readout mode's 13 sensor rows and the board's mode register.
sony::Rows Mode(bool binned) {
  if (binned)
    return {Sen(0x023C, 0x0A), Sen(0x02D0, 0x94), Sen(0x02D1, 0x05), Sen(0x02D2, 0x94), Sen(0x02D3, 0x05),
            Sen(0x02E2, 0x06), Sen(0x02E3, 0x24), Sen(0x02E5, 0x02), Sen(0x02E6, 0x10), Sen(0x043E, 0x20),
            Sen(0x0721, 0x41), Sen(0x0746, 0x10), Sen(0x043C, 0x11), Brd(0x0400, 1)};
  return {Sen(0x023C, 0x02), Sen(0x02D0, 0x28), Sen(0x02D1, 0x0B), Sen(0x02D2, 0x28), Sen(0x02D3, 0x0B),
          Sen(0x02E2, 0x04), Sen(0x02E3, 0x18), Sen(0x02E5, 0x02), Sen(0x02E6, 0x0A), Sen(0x043E, 0x33),
          Sen(0x0721, 0x7D), Sen(0x0746, 0x1F), Sen(0x043C, 0x19), Brd(0x0400, 0)};
}

const sony::Rows kFlushWrites = {Brd(0xB200, 1), Brd(0xB200, 0)};

TEST(Mtr3cmos08020kpb, OpenReadsChipAndVersion) {
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ExpectOpenReads(cam, 0xFF00, 0xFE00, cam.Dev().fpgaVersion);
  EXPECT_EQ(0x30000043u, cam.Dev().GetCaps() & 0x30000043u);
}

TEST(Mtr3cmos08020kpb, StartUpTranscript) {
  // clang-format off
  const sony::Rows expected = Join({
      // Standby, the sample width. (Pauses inside a bulk list are the board's.)
      {Sen(0x0200, 0x01), Brd(0x0200, 0)},
      {Sen(0x0214, 0xF0), Sen(0x0215, 0xD2), Sen(0x0216, 0x80), Sen(0x0218, 0x18), Sen(0x0219, 0x03),
       Sen(0x021B, 0x2A), Sen(0x041C, 0x80), Sen(0x041D, 0x05), Sen(0x041E, 0x34), Sen(0x041F, 0x01),
       Sen(0x0420, 0x80), Sen(0x0421, 0x05), Sen(0x0422, 0x34), Sen(0x0423, 0x01), Sen(0x0424, 0x80),
       Sen(0x0425, 0x14), Sen(0x0426, 0xB0), Sen(0x0427, 0x90)},
      // The fixed set of 139 records, as far as it is known.
      {Sen(0x0204, 0xA8), Sen(0x0205, 0x02), Sen(0x023C, 0x02), Sen(0x02D0, 0x28), Sen(0x02D1, 0x0B),
       Sen(0x02D2, 0x28), Sen(0x02D3, 0x0B), Sen(0x02E5, 0x02), Sen(0x0400, 0x15), Sen(0x042B, 0x06),
       Sen(0x0433, 0x50), Sen(0x043C, 0x19), Sen(0x1B26, 0xFF), Sen(0x1B27, 0x0F), Sen(0x1B28, 0x00),
       Sen(0x1B29, 0x00), Sen(0x1C34, 0x0A)},
      {Sen(0x02DC, 0x00), Sen(0x0300, 0x00), Sen(0x0404, 0x02), Sen(0x042B, 0x06), Sen(0x043D, 0x00),
       Sen(0x063C, 0xC0), Sen(0x0644, 0x01), Sen(0x0702, 0x08), Sen(0x07B4, 0x10), Sen(0x07B5, 0x00),
       Sen(0x0B04, 0x00)},
      Mode(false),
      // The whole window: the rows rounded up to 8, + 120 = 2952; the board's crop.
      {Sen(0x0304, 0x03), Sen(0x0320, 0), Sen(0x0321, 0), Sen(0x0322, 0), Sen(0x0323, 0), Sen(0x0324, 0x30),
       Sen(0x0325, 0x0B), Sen(0x0326, 0x88), Sen(0x0327, 0x0B), Brd(0x0800, 708), Brd(0x0900, 2832),
       Brd(0x0A00, 2), Brd(0x0B00, 67)},
      // 8,024,320 bytes a slot in 62 slots; 501,268 packet words.
      {Brd(0xB600, 62), Brd(0xB800, 0x7100), Brd(0xBA00, 0x7A), Brd(0xBC00, 0x5E00), Brd(0xBE00, 0x1DA7),
       Brd(0x5A00, 20 << 8), Brd(0x5C00, 7832), Brd(0x5E00, 0)},
      kFlushWrites,
      {Sen(0x0200, 0x00), Sen(0x0210, 0x00), Brd(0xEC32, 1)},
      {Brd(0xF200, 1), Brd(0xFA00, 1), Brd(0xF400, 4), Brd(0xF600, 1)},
  });
  // clang-format on
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  ExpectFromFirst(BoardRows(cam), expected, false);
  EXPECT_TRUE(Group03SimulatorOnly("mtr3cmos08020kpb"));
}

// Into the binned still from the full preview at 41.0 frames a second and
// 10,000 us: standby, the binned mode and its window cropped on the board,
// the line length (416) without the precise rate, the exposure again for
// it (4353 lines a frame, 1784 of exposure after 3 us: shutter 2569), the
// sensor running and its readout released, the memory flushed. Back, the
// full mode with line 600: 3018 lines, shutter 3018 - 1237.
TEST(Mtr3cmos08020kpb, StillSwitch) {
  CmosCamera cam(kUsb3Row);
  Streaming(cam, 0);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PRECISE_FRAMERATE, 410));
  ASSERT_LE(0, Nerilux_put_ExpoTime(cam.handle, 10000));
  const auto shutterAndFrame = [](uint32_t s, uint32_t v) {
    return sony::Rows{kHold,
                      Sen(0x0440, s & 0xFF),
                      Sen(0x0441, (s >> 8) & 0xFF),
                      Sen(0x0442, s >> 16),
                      Sen(0x02D4, v & 0xFF),
                      Sen(0x02D5, (v >> 8) & 0xFF),
                      Sen(0x02D6, v >> 16),
                      kRelease};
  };
  const struct {
    int32_t entering;
    bool binned;
    uint16_t line;
    uint32_t shutter, frame;
    sony::Rows window;
  } cases[] = {
      {1,
       true,
       416,
       2569,
       4353,
       {Sen(0x0304, 0x00), Sen(0x0305, 0x00), Brd(0x0800, 352), Brd(0x0900, 1408), Brd(0x0A00, 3), Brd(0x0B00, 42)}},
      {0,
       false,
       600,
       3018 - 1237,
       3018,
       {Sen(0x0304, 0x03), Sen(0x0320, 0), Sen(0x0321, 0), Sen(0x0322, 0), Sen(0x0323, 0), Sen(0x0324, 0x30),
        Sen(0x0325, 0x0B), Sen(0x0326, 0x88), Sen(0x0327, 0x0B), Brd(0x0800, 708), Brd(0x0900, 2832), Brd(0x0A00, 2),
        Brd(0x0B00, 67)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entering);
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Api()->SwitchStillResolution(1, c.entering, 0));
    const std::vector<StampedRow> rows = BoardRows(cam);
    // clang-format off
    ExpectFromFirst(rows,
                    Join({{Sen(0x0200, 0x01), {'P', 0, 10}}, Mode(c.binned), c.window, {{'U', 0, 0}},
                          kFlushWrites, {{'U', 0, 0}},
                          {kHold, Sen(0x02D8, c.line & 0xFF), Sen(0x02D9, c.line >> 8), kRelease},
                          shutterAndFrame(c.shutter, c.frame)}),
                    false);
    // clang-format on
    ExpectEndsWith(rows, Join({{Sen(0x0200, 0x00), Sen(0x0210, 0x00)}, kFlushWrites}));
    // The sensor runs 10 ms before its readout is released.
    const StampedRow& release = rows[rows.size() - 3];
    EXPECT_GE(release.timeUs - rows[rows.size() - 4].timeUs, 10000u);
  }
}

// Line lengths from the bandwidth (an odd quotient made even) and the
// highest rate of the shortest frame, the window + 170 lines.
TEST(Mtr3cmos08020kpb, LineLengths) {
  ExpectLineRates(
      {
          {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 100, 600, 412},
          {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 50, 1200, 206},
          {kUsb3Row, 0, NX_PIXELFORMAT_RAW12, 73, 1496, 165},
          {kUsb2Row, 0, NX_PIXELFORMAT_RAW12, 100, 12284, 20},
      },
      [](const CmosCamera& cam) { return HeldLineLength(BoardRows(cam)); });
}

// At 41.0 frames a second and line 600 the frame is 3018 lines; 10,000 us
// in video mode is 1237 lines after 3 us, shutter 1781. Binned, an exposure
// longer than the frame stretches it behind a 40-line shutter. A strobe
// delay reaching past the exposure start writes one tick; in trigger mode
// the lowest rate is 0.
TEST(Mtr3cmos08020kpb, ExposureFrameAndStrobe) {
  constexpr uint32_t kStrobeDelay = 36;  // I/O-control code
  {
    CmosCamera cam(kUsb3Row);
    Streaming(cam, 0);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PRECISE_FRAMERATE, 410));
    int32_t out = 0;
    ASSERT_EQ(S_OK, Nerilux_IoControl(cam.handle, 0, kStrobeDelay, 1000000, &out));
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(10000));
    const std::vector<StampedRow> rows = BoardRows(cam);
    // clang-format off
    ExpectFromFirst(rows, {kHold, Sen(0x0440, 1781 & 0xFF), Sen(0x0441, 1781 >> 8), Sen(0x0442, 0),
                           Sen(0x02D4, 3018 & 0xFF), Sen(0x02D5, 3018 >> 8), Sen(0x02D6, 0), kRelease},
                    false);
    // clang-format on
    ExpectEndsWith(rows, Join({Words(0xEC1C, 0xEC1D, 1), Words(0xEC20, 0xEC21, 0)}));
    cam.Dev().triggerMode = 1;
    EXPECT_EQ(0u, cam.Dev().GetMinFrameRate());
  }
  CmosCamera cam(kUsb3Row);
  Streaming(cam, 1);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PRECISE_FRAMERATE, 410));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(1000000));
  // (1,000,000 - 3) x 74.25 / 416 + 0.5: 178,485 lines, the frame 178,525.
  const uint32_t frame = 178525;
  // clang-format off
  ExpectFromFirst(BoardRows(cam), {kHold, Sen(0x0440, 40), Sen(0x0441, 0), Sen(0x0442, 0), Sen(0x02D4, frame & 0xFF),
                                Sen(0x02D5, (frame >> 8) & 0xFF), Sen(0x02D6, frame >> 16), kRelease},
                  false);
  // clang-format on
}

// 0.1 dB steps in the held 0x0714/0x0715; a sequencer entry takes one more.
TEST(Mtr3cmos08020kpb, GainCodes) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ExpectGainCodes(
      cam, {{-1, 100, 0}, {-1, 200, 60}, {-1, 5000, 339}},
      [](uint16_t code) {
        return sony::Rows{kHold, Sen(0x0714, code & 0xFF), Sen(0x0715, (code >> 8) & 1), kRelease};
      },
      1, BoardRows);
}

// A sequencer entry's exposure in I/O ticks after the exposure's fixed
// part: 3 us in video mode.
TEST(Mtr3cmos08020kpb, SequencerExposure) {
  CmosCamera cam(kUsb3Row);
  Streaming(cam, 0);
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetSequencerExpoTime(1, 10000));
  ExpectRows(BoardRows(cam), Join({{Brd(0xEC52, 1)}, Words(0xEC44, 0xEC46, 9997 * 50)}));
}

// The region's rectangle as given (left and top) to the window writer; the
// rule rounds rows to 4 and columns to 16, at least 256 x 32.
TEST(Mtr3cmos08020kpb, Regions) {
  ExpectWindowWrites(kUsb3Row, 0, RECT{256, 100, 1280, 612},
                     {Sen(0x0304, 0x03), Sen(0x0320, 0), Sen(0x0321, 0), Sen(0x0322, 100), Sen(0x0323, 0),
                      Sen(0x0324, 0x30), Sen(0x0325, 0x0B), Sen(0x0326, 0x78), Sen(0x0327, 0x02), Brd(0x0800, 256),
                      Brd(0x0900, 512), Brd(0x0A00, 66), Brd(0x0B00, 67)});
  // clang-format off
  ExpectWindowWrites(kUsb3Row, 1, RECT{64, 8, 576, 264},
                     {Sen(0x0304, 0x00), Sen(0x0305, 0x00), Brd(0x0800, 128), Brd(0x0900, 256), Brd(0x0A00, 19),
                      Brd(0x0B00, 50)});
  // clang-format on
  ExpectNormalized(kUsb3Row, 0, RECT{10, 10, 50, 30}, RECT{0, 8, 256, 40});
  ExpectNormalized(kUsb3Row, 1, RECT{0, 0, 0, 0}, RECT{0, 0, 1408, 1408});
}

// The sample width with the stream paused and the frame memory's flush
// strobe raised around a FIFO reset, then the line length for it.
TEST(Mtr3cmos08020kpb, BitDepth) {
  CmosCamera cam(kUsb3Row);
  Streaming(cam, 0);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12));
  cam.Clear();
  cam.Dev().SetHighBitDepth(true);
  const std::vector<StampedRow> rows = SonyWrites(cam);
  // clang-format off
  ExpectFromFirst(rows,
                  {{'Z', 0, 1}, Brd(0xB200, 1), {'R', 0, 0}, Brd(0x0200, 1), {'U', 0, 0}, kHold,
                   Sen(0x02D8, 1092 & 0xFF), Sen(0x02D9, 1092 >> 8), kRelease},
                  false);
  // clang-format on
  ExpectEndsWith(rows, {Brd(0xB200, 0), {'Z', 0, 0}});
}

// The sensor's trigger switch: in standby with its trigger readout held.
sony::Rows SensorTrigger(bool on) {
  // clang-format off
  return {Sen(0x0200, 1), Sen(0x0210, 1), Sen(0x0600, on ? 0x0A : 0x00), Sen(0x0200, 0), Sen(0x0210, 0),
          Brd(0xEC00, on)};
  // clang-format on
}

// Software trigger: the stream held, the sensor switched, the software
// source; video: the frame memory flushed, the stream let go, the mixed
// trigger and the sequencer off, the sensor out of trigger mode last.
// Counts: 0xFFFF cancels a burst and releases it by a pulse from the
// software source; 0 re-arms with a count of one 100 ms between.
TEST(Mtr3cmos08020kpb, Trigger) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  cam.Clear();
  cam.Dev().triggerMode = 1;
  cam.Dev().SetTriggerMode();
  ExpectFromFirst(SonyWrites(cam), Join({{{'Z', 0, 1}}, SensorTrigger(true), {kBulk, Brd(0xEC01, 5)}}), false);
  cam.Clear();
  cam.Dev().triggerMode = 0;
  cam.Dev().SetTriggerMode();
  const std::vector<StampedRow> rows = BoardRows(cam);
  ExpectFromFirst(rows, Join({kFlushWrites, {Brd(0xEC29, 0), Brd(0xEC50, 0)}}), false);
  ExpectEndsWith(rows, SensorTrigger(false));

  const sony::Rows pulse = {Brd(0xEC0A, 0), Brd(0xEC0A, 1), Brd(0xEC0A, 0), kBulk};
  ExpectTriggerCounts(kUsb3Row, {{"cancel", 1, -1, 0xFFFF, Join({{Brd(0xEC03, 0xFFFF)}, pulse})},
                                 {"cancel from the input", 2, 0, 0xFFFF, {Brd(0xEC03, 0xFFFF)}}});
  cam.Dev().triggerMode = 1;
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().Trigger(0));
  ExpectFromFirst(BoardRows(cam), Join({SensorTrigger(false), {Brd(0xEC03, 1), {'P', 0, 100}}, SensorTrigger(true)}),
                  false);
}

}  // namespace mtr3cmos08020kpb_test
}  // namespace vantrel::test
