// MTR3CMOS25940KMB on a simulated board: its writes against its
// documentation's: the bring-up of the three readouts and of the low-noise
// readout, line lengths and frame-rate bounds, the exposure in single lines
// and in pairs with the board's frame length by firmware and trigger state,
// gain and sequencer codes, the conversion gain, the window, the sample-width
// switch in trigger mode, the trigger counts and the stop.
#include "models/group03/catalogue_rows.h"
#include "models_group3/bridge_rows.h"
#include "models_group3/io_line_camera.h"
#include "usb/io_usb.h"

namespace vantrel::test {
namespace mtr3cmos25940kmb_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x154A, kUsb2Row = 0x154B;

// The full readout's known rows: low noise sets 0x0001 and 0x02D3; 0x0A2F
// to 0x0A37 hold 0x95/0x00 but at high bit depth without low noise
// 0x8F/0x01; 0x0677 is known at high bit depth only.
sony::Rows FullRows(bool high, bool lowNoise) {
  const uint8_t a = high && !lowNoise ? 0x8F : 0x95, b = high && !lowNoise ? 0x01 : 0x00;
  // clang-format off
  sony::Rows rows = {Sen(0x0001, lowNoise ? 1 : 0), Sen(0x0002, high ? 0x80 : 0x54), Sen(0x000E, 0x18),
                     Sen(0x0027, 0x06), Sen(0x0028, 0x00), Sen(0x02D3, lowNoise ? 1 : 0)};
  // clang-format on
  if (high) rows.push_back(Sen(0x0677, lowNoise ? 0x33 : 0x11));
  for (const sony::Row& r :
       {Sen(0x0A2F, a), Sen(0x0A30, b), Sen(0x0A31, a), Sen(0x0A32, b), Sen(0x0A36, a), Sen(0x0A37, b), kBulk})
    rows.push_back(r);
  return rows;
}

TEST(Mtr3cmos25940kmb, StartUpTranscript) {
  // clang-format off
  const sony::Rows expected = Join({
      {Brd(0x1F08, 2), {'P', 0, 100}},
      {Sen(0x0042, 0x00), Sen(0x0043, 0x00), Sen(0x0044, 0x00), Sen(0x0045, 0x00), Sen(0x01EE, 0x01),
       Sen(0x0000, 0x04), Sen(0x0003, 0x10), Sen(0x0051, 0x08), Sen(0x0113, 0x00), Sen(0x0007, 0x01), kBulk},
      {Brd(0x0200, 0), Brd(0x0400, 1)},
      FullRows(false, false),
      // 25,945,728 bytes a slot, 18 slots; 25333 packets and 44 words.
      {Brd(0xB600, 18), Brd(0xB800, 0xE680), Brd(0xBA00, 395), Brd(0xBC00, 0x3500), Brd(0xBE00, 0x1BD6), kBulk,
       Brd(0x5A00, 44), Brd(0x5C00, 25333), Brd(0x5E00, 0), kBulk},
      // The full window cut in the sensor: rows from 25, 4168 + 40 of them;
      // columns from 0, 6224 + 40; the board's crop at 5 and row 45.
      {Sen(0x00A7, 0x01), Sen(0x01D8, 0x04), Sen(0x0008, 25), Sen(0x0009, 0), Sen(0x000A, 0x70), Sen(0x000B, 0x10),
       Sen(0x00A8, 0), Sen(0x00A9, 0), Sen(0x01DD, 0x78), Sen(0x01DE, 0x18), Brd(0x0800, 1556), Brd(0x0900, 4168),
       Brd(0x0A00, 5), Brd(0x0B00, 45), kBulk},
  });
  // clang-format on
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  ExpectFromFirst(SonyWrites(cam), expected, false);
  EXPECT_TRUE(Group03SimulatorOnly("mtr3cmos25940kmb"));
}

// The binned readouts: the board's readout index, the sensor's rows (the
// 3 x 3 list led by 0x2000 = 2), the rows read by the sensor, the columns
// cropped by the board.
TEST(Mtr3cmos25940kmb, BinnedReadouts) {
  struct Case {
    uint32_t res;
    sony::Rows mode, window;
  };
  // clang-format off
  const Case cases[] = {
      {1, {Brd(0x0400, 2), Sen(0x0001, 0x05), kBulk},
       {Sen(0x00A7, 0), Sen(0x01D8, 0), Sen(0x0008, 25), Sen(0x0009, 0), Sen(0x000A, 0x4C), Sen(0x000B, 0x08),
        Brd(0x0800, 776), Brd(0x0900, 2084), Brd(0x0A00, 2), Brd(0x0B00, 23), kBulk}},
      {2, {Brd(0x0400, 3), Brd(0x2000, 2), Sen(0x0001, 0x07), kBulk},
       {Sen(0x00A7, 0), Sen(0x01D8, 0), Sen(0x0008, 27), Sen(0x0009, 0), Sen(0x000A, 0x92), Sen(0x000B, 0x05),
        Brd(0x0800, 516), Brd(0x0900, 1386), Brd(0x0A00, 1), Brd(0x0B00, 23), kBulk}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.res);
    const std::vector<StampedRow> writes = StartWrites(kUsb3Row, c.res);
    ExpectFromFirst(writes, c.mode, false);
    ExpectFromFirst(writes, c.window, false);
  }
}

// The full readout's program by depth and low noise, with the board's row
// 43 under low noise; binned, low noise writes nothing.
TEST(Mtr3cmos25940kmb, LowNoise) {
  struct Case {
    int32_t format;
    bool high;
  };
  for (const Case& c : {Case{NX_PIXELFORMAT_RAW8, false}, Case{NX_PIXELFORMAT_RAW16, true}}) {
    SCOPED_TRACE(c.format);
    CmosCamera cam(kUsb3Row);
    OpenedAt(cam, 0, c.format);
    Started(cam, 0);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_LOW_NOISE, 1));
    ExpectFromFirst(SonyWrites(cam), Join({FullRows(c.high, true), {Brd(0x0B00, 43)}}), false);
    // At high bit depth the line at full bandwidth doubles.
    ExpectFromFirst(SonyWrites(cam), {Brd(0x0700, static_cast<uint16_t>(c.high ? 5000 : 1200))}, false);
    // The next start programs it too.
    cam.Api()->StopCamera();
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
    ExpectFromFirst(SonyWrites(cam),
                    Join({{Brd(0x0400, static_cast<uint16_t>(c.high ? 0 : 1))}, FullRows(c.high, true)}), false);
    ExpectFromFirst(SonyWrites(cam), {Brd(0x0A00, 5), Brd(0x0B00, 43)}, false);
    cam.Clear();
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_LOW_NOISE, 0));
    ExpectFromFirst(SonyWrites(cam), Join({FullRows(c.high, false), {Brd(0x0B00, 45)}}), false);
  }
  CmosCamera binned(kUsb3Row);
  Started(binned, 1);
  EXPECT_EQ(S_OK, binned.Dev().SetLowNoise(1));
  EXPECT_TRUE(SonyWrites(binned).empty());
}

// Line lengths by row, readout and depth, and the fastest rate of the
// shortest frame (window height + 56).
TEST(Mtr3cmos25940kmb, LineLengthsAndFastestRates) {
  // clang-format off
  ExpectLineRates(
      {
          {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 100, 1200, 142},   {kUsb3Row, 0, NX_PIXELFORMAT_RAW16, 100, 2500, 68},
          {kUsb3Row, 1, NX_PIXELFORMAT_RAW8, 100, 906, 371},    {kUsb3Row, 2, NX_PIXELFORMAT_RAW16, 100, 780, 640},
          {kUsb2Row, 0, NX_PIXELFORMAT_RAW8, 100, 14400, 11},   {kUsb2Row, 0, NX_PIXELFORMAT_RAW16, 100, 28800, 5},
          {kUsb2Row, 1, NX_PIXELFORMAT_RAW8, 100, 4712, 71},    {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 33, 3636, 46},
          // 28800 x 100 / 1: the longest line.
          {kUsb2Row, 0, NX_PIXELFORMAT_RAW16, 1, 0xFFFE, 2},
      },
      LastLineTime);
  // clang-format on
  // The board's frame unit by row and depth after the line length; the
  // slowest rate from the line at full bandwidth.
  struct Case {
    uint16_t product;
    int32_t format;
    uint16_t line, unit;
    uint32_t slowest;
  };
  for (const Case& c :
       {Case{kUsb3Row, NX_PIXELFORMAT_RAW8, 1200, 500, 19}, Case{kUsb3Row, NX_PIXELFORMAT_RAW16, 2500, 2000, 9},
        Case{kUsb2Row, NX_PIXELFORMAT_RAW8, 14400, 6000, 2}, Case{kUsb2Row, NX_PIXELFORMAT_RAW16, 28800, 24000, 1}}) {
    SCOPED_TRACE(testing::Message() << std::hex << c.product << std::dec << " format " << c.format);
    CmosCamera cam(c.product);
    OpenedAt(cam, 0, c.format);
    Started(cam, 0);
    EXPECT_EQ(S_OK, cam.Dev().SetBandwidth(100, false));
    ExpectFromFirst(SonyWrites(cam), {Brd(0x0700, c.line), Brd(0x1A00, c.unit)});
    EXPECT_EQ(c.slowest, cam.Dev().GetMinFrameRate());
  }
}

// A camera at resolution `res`, its line length from 100 % of the
// bandwidth, at the precise rate `rate` (0.1 frames a second), low noise
// as asked.
void AtRate(CmosCamera& cam, uint32_t res, int32_t rate, bool lowNoise = false) {
  Started(cam, res);
  if (lowNoise) {
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_LOW_NOISE, 1));
  }
  ASSERT_EQ(S_OK, cam.Dev().SetBandwidth(100, false));
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PRECISE_FRAMERATE, rate));
  cam.Clear();
}

// 1000 us at 14 frames a second, line 1200, full resolution: a frame of
// 4285 lines made even, 60 lines counted in pairs: shutter 2113, the
// exposure's start 1200 x 4226 clocks; firmware 1065 keeps the frame on the
// board.
TEST(Mtr3cmos25940kmb, ExposureTranscript) {
  CmosCamera cam(kUsb3Row);
  AtRate(cam, 0, 140);
  EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(1000));
  // clang-format off
  ExpectRows(SonyWrites(cam), {Brd(0x1F0A, 0), Brd(0x1F0B, 4286), Sen(0x0018, 0x41), Sen(0x0019, 0x08), kBulk,
                               Brd(0x0500, 0), Brd(0x0600, 4286), Brd(0xEC05, 1), Brd(0xEC06, 6464),
                               Brd(0xEC30, 77), Brd(0xEC31, 24928), Brd(0xEC24, 0), Brd(0xEC0C, 77),
                               Brd(0xEC25, 22528), kBulk});
  // clang-format on
}

// Shutter, frame, exposure and its start by readout and low noise.
TEST(Mtr3cmos25940kmb, ShutterSchemes) {
  struct Case {
    const char* name;
    uint32_t res;
    bool lowNoise;
    uint32_t micros;
    uint32_t shutter, frame, exposure, start;
  };
  const Case cases[] = {
      // Pairs: 61 lines leave 4225, halved to 2112; the start counts 4225 lines.
      {"pairs, odd lines", 0, false, 1010, 2112, 4286, 1200 * 62, 1200 * 4225},
      // Pairs past the frame: 60000 lines and 2, shutter 1, start one line.
      {"pairs, 1 s", 0, false, 1000000, 1, 60002, 72000000, 1200},
      // Low noise counts single lines (line 1200 at 8 bits).
      {"low noise", 0, true, 1000, 4226, 4286, 72000, 1200 * 4226},
      // Binned 2, line 906: a frame of 5676, 79 lines.
      {"binned 2", 1, false, 1000, 5597, 5676, 906 * 79, 906 * 5597},
      // Binned 3, line 454: a frame of 11328, 158.6 lines to 159, in pairs.
      {"binned 3", 2, false, 1000, 5584, 11328, 454 * 160, 454 * 11169},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kUsb3Row);
    AtRate(cam, c.res, 140, c.lowNoise);
    EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(c.micros));
    // clang-format off
    ExpectFromFirst(SonyWrites(cam),
                    Join({Words(0x1F0A, 0x1F0B, c.frame),
                          {Sen(0x0018, c.shutter & 0xFF), Sen(0x0019, (c.shutter >> 8) & 0x7F), kBulk},
                          Words(0x0500, 0x0600, c.frame), Words(0xEC05, 0xEC06, c.exposure),
                          Words(0xEC30, 0xEC31, c.start)}),
                    false);
    // clang-format on
  }
}

// Firmware 1064 keeps no frame on the board: only the shutter goes first.
TEST(Mtr3cmos25940kmb, FirmwareBeforeBoardFrame) {
  CmosCamera cam(kUsb3Row, [](VsimConfig& c) { c.boardVersion = 1064; });
  AtRate(cam, 0, 140);
  EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(1000));
  // clang-format off
  ExpectRows(SonyWrites(cam), {Sen(0x0018, 0x41), Sen(0x0019, 0x08), kBulk, Brd(0x0500, 0), Brd(0x0600, 4286),
                               {'U', 0, 0}, kBulk});
  // clang-format on
  uint16_t version = 0;
  EXPECT_EQ(S_OK, cam.Dev().GetFpgaVersion(&version));
  EXPECT_EQ(1064, version);
}

// In trigger mode with one frame a trigger the board times the frame from
// the exposure's lines + 8, the sensor's shutter 1 and the start one line;
// with a burst of 2 the frame length again.
TEST(Mtr3cmos25940kmb, TriggeredFrameOnTheBoard) {
  CmosCamera cam(kUsb3Row);
  AtRate(cam, 0, 140);
  cam.Dev().triggerMode = 1;
  cam.Dev().SetTriggerMode();
  ASSERT_EQ(S_OK, cam.Dev().Trigger(1));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(1000));
  // clang-format off
  ExpectRows(SonyWrites(cam), {Brd(0x1F0A, 0), Brd(0x1F0B, 68), Sen(0x0018, 1), Sen(0x0019, 0), kBulk,
                               Brd(0x0500, 0), Brd(0x0600, 4286), Brd(0xEC05, 1), Brd(0xEC06, 6464), Brd(0xEC30, 0),
                               Brd(0xEC31, 1200), {'U', 0, 0}, kBulk});
  // clang-format on
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Dev().Trigger(2));
  // The count sends the exposure again, now with the frame length.
  ExpectFromFirst(SonyWrites(cam), {Brd(0xEC03, 2), Brd(0x1F0A, 0), Brd(0x1F0B, 4286)}, false);
}

// Gain codes with their range and readout setting, the conversion-gain
// bit, and the sequencer's range and code + 1.
TEST(Mtr3cmos25940kmb, GainCodes) {
  struct Case {
    int32_t cg;
    uint16_t gain, code;
    uint8_t range, readout;
    uint16_t sequencerRange;
  };
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  // clang-format off
  const Case cases[] = {{0, 100, 0, 0x00, 0x00, 0},          {0, 200, 2048, 0x00, 0x02, 0x0200},
                        {0, 800, 3584, 0x10, 0x04, 0x0410},  {1, 800, 3584, 0x11, 0x04, 0x0410},
                        {1, 150, 1365, 0x01, 0x00, 0}};
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cg " << c.cg << ", gain " << c.gain);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_CG, c.cg));
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetExpoGain(c.gain));
    const uint8_t lo = c.code & 0xFF, hi = (c.code >> 8) & 0x0F;
    ExpectRows(SonyWrites(cam), {Sen(0x0030, lo), Sen(0x0031, hi), Sen(0x0032, lo), Sen(0x0033, hi),
                                 Sen(0x002F, c.range), Sen(0x004F, c.readout), kBulk});
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetSequencerGain(0, c.gain));
    // clang-format off
    ExpectRows(SonyWrites(cam), {Brd(0xEC52, 0), Brd(0xEC42, c.sequencerRange),
                                 Brd(0xEC43, static_cast<uint16_t>(c.code + 1)), kBulk});
    // clang-format on
  }
  // Below unity the code stays 0 (it would wrap).
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetExpoGain(50));
  ExpectFromFirst(SonyWrites(cam), {Sen(0x0030, 0), Sen(0x0031, 0)}, false);
}

// The conversion-gain switch alone: the range of the gain in use and the
// mode's bit in 0x002F.
TEST(Mtr3cmos25940kmb, ConversionGain) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ASSERT_LE(0, Nerilux_put_ExpoAGain(cam.handle, 800));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetCG(1));
  ExpectRows(SonyWrites(cam), {Sen(0x002F, 0x11)});
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetCG(0));
  ExpectRows(SonyWrites(cam), {Sen(0x002F, 0x10)});
}

// Sequencer entries: ticks in 48 bits, lines rounded in integers, the
// frame at the precise rate with no shortest frame and not made even.
TEST(Mtr3cmos25940kmb, SequencerEntries) {
  CmosCamera cam(kUsb3Row);
  AtRate(cam, 0, 140);
  EXPECT_EQ(S_OK, cam.Dev().SetSequencerExpoTime(4, 1000));
  // 4285 lines, 60 of them in pairs: shutter 2112.
  ExpectRows(SonyWrites(cam), {Brd(0xEC52, 4), Brd(0xEC44, 0), Brd(0xEC45, 1), Brd(0xEC46, 6464), Brd(0xEC48, 2112),
                               Brd(0xEC49, 0), Brd(0xEC4A, 4285), Brd(0xEC40, 38), Brd(0xEC41, 44032), kBulk});
  cam.Clear();
  // 100 s: 7,200,000,000 ticks pass 32 bits.
  EXPECT_EQ(S_OK, cam.Dev().SetSequencerExpoTime(0, 100000000));
  ExpectFromFirst(SonyWrites(cam), {Brd(0xEC52, 0), Brd(0xEC44, 1), Brd(0xEC45, 0xAD27), Brd(0xEC46, 0x4800)}, false);
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetSequencerMode(1));
  ExpectRows(SonyWrites(cam), {Brd(0xEC50, 1)});
}

// The rectangle's horizontal offset counts from the right edge; at full
// resolution rows are aligned to 2, binned to 4; at least 128 x 32.
TEST(Mtr3cmos25940kmb, Windows) {
  // 6224 - 2048 = 4176 columns from the right: 0x00A8 = 4176 >> 4 = 261 & 0xFF.
  ExpectWindowWrites(kUsb3Row, 0, RECT{1024, 100, 2048, 600},
                     {Sen(0x00A7, 0x01), Sen(0x01D8, 0x04), Sen(0x0008, 125), Sen(0x0009, 0), Sen(0x000A, 0x1C),
                      Sen(0x000B, 0x02), Sen(0x00A8, 0x05), Sen(0x00A9, 1), Sen(0x01DD, 0x28), Sen(0x01DE, 0x04),
                      Brd(0x0800, 256), Brd(0x0900, 500), Brd(0x0A00, 5), Brd(0x0B00, 45), kBulk});
  // Binned 2: 3104 - 704 = 2400 from the right, (2400 + 8) / 4 on the board.
  // clang-format off
  ExpectWindowWrites(kUsb3Row, 1, RECT{64, 100, 704, 500},
                     {Sen(0x00A7, 0), Sen(0x01D8, 0), Sen(0x0008, 225), Sen(0x0009, 0), Sen(0x000A, 0xB8),
                      Sen(0x000B, 0x01), Brd(0x0800, 160), Brd(0x0900, 400), Brd(0x0A00, 602), Brd(0x0B00, 23),
                      kBulk});
  // clang-format on
  ExpectNormalized(kUsb3Row, 0, RECT{10, 10, 20, 20}, RECT{0, 10, 128, 42});
  ExpectNormalized(kUsb3Row, 1, RECT{10, 10, 20, 20}, RECT{0, 8, 128, 40});
  ExpectNormalized(kUsb3Row, 0, RECT{0, 0, 0, 0}, RECT{0, 0, 6224, 4168});
  ExpectNormalized(kUsb3Row, 2, RECT{2000, 1380, 2064, 1386}, RECT{1936, 1356, 2064, 1388});
}

// At full resolution in trigger mode: the program for the new depth, the
// depth flag, the frame memory, then a 100 us frame taken by software and
// thrown away before the line length.
TEST(Mtr3cmos25940kmb, SampleWidthInTriggerMode) {
  CmosCamera cam(kUsb3Row);
  AtRate(cam, 0, 140);
  cam.Dev().triggerMode = 1;
  cam.Dev().SetTriggerMode();
  auto* io = dynamic_cast<CIoUsb*>(cam.Impl()->io);
  ASSERT_NE(nullptr, io);
  ASSERT_EQ(S_OK, io->SetIoReg03(1));
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW16));
  cam.Clear();
  cam.Dev().SetHighBitDepth(true);
  const std::vector<StampedRow> writes = SonyWrites(cam);
  ExpectFromFirst(writes, Join({{Brd(0x0400, 0)}, FullRows(true, false)}), false);
  ExpectFromFirst(writes, {Brd(0x0200, 1), Brd(0xB600, 8)}, false);
  // clang-format off
  ExpectFromFirst(writes, Join({{Brd(0xEC01, 5), {'U', 0, 0}, Brd(0xEC03, 1), Brd(0xEC0A, 0), Brd(0xEC0A, 1),
                                 Brd(0xEC0A, 0), Brd(0xEC03, 1), kBulk, {'P', 0, 50}},
                                kFlush, {{'U', 0, 0}, Brd(0x0700, 2500), Brd(0x1A00, 2000)}}),
                  false);
  // clang-format on
}

// Counts: the burst's exposure and software pulse; 0 re-arms the gate,
// 0xFFFF frees it. Video mode stops mixing and the sequencer.
TEST(Mtr3cmos25940kmb, TriggerModesAndCounts) {
  CmosCamera cam(kUsb3Row);
  AtRate(cam, 0, 140);
  cam.Dev().triggerMode = 2;
  cam.Dev().triggerParam = 1;
  cam.Dev().SetTriggerMode();
  // clang-format off
  ExpectRows(SonyWrites(cam), Join({{{'Z', 0, 1}, {'P', 0, 10}, Brd(0x0100, 0)}, kFlush,
                                    {Brd(0xEC00, 1), Brd(0xEC29, 1)}, kFlush, {{'Z', 0, 0}}}));
  // clang-format on
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().Trigger(3));
  ExpectFromFirst(SonyWrites(cam), {Brd(0xEC03, 3), Brd(0x1F0A, 0)}, false);
  ExpectEndsWith(SonyWrites(cam), {Brd(0xEC0A, 0), Brd(0xEC0A, 1), Brd(0xEC0A, 0), kBulk});
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().Trigger(0xFFFF));
  ExpectRows(SonyWrites(cam), Join({kFlush, {Brd(0x0100, 0xFFFF), Brd(0xEC00, 0)}}));
  cam.Clear();
  cam.Dev().triggerMode = 0;
  cam.Dev().triggerParam = 0;
  cam.Dev().SetTriggerMode();
  // clang-format off
  ExpectRows(SonyWrites(cam), Join({{{'Z', 0, 1}, {'P', 0, 10}}, kFlush,
                                    {Brd(0x0100, 0xFFFF), Brd(0xEC00, 0), Brd(0xEC29, 0), Brd(0xEC50, 0)}, kFlush,
                                    {{'Z', 0, 0}}}));
  // clang-format on
  // A burst of none is refused and writes nothing.
  auto* io = dynamic_cast<CIoUsb*>(cam.Impl()->io);
  ASSERT_NE(nullptr, io);
  cam.Clear();
  EXPECT_EQ(E_INVALIDARG, io->SetIoReg03(0));
  EXPECT_TRUE(SonyWrites(cam).empty());
}

// A still at binned 2: gate closed, sensor in standby, the still's program;
// the stop closes the gate and puts the sensor in standby.
TEST(Mtr3cmos25940kmb, StillSwitchAndStop) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  EXPECT_EQ(S_OK, cam.Api()->SwitchStillResolution(1, 1, 0));
  ExpectFromFirst(SonyWrites(cam),
                  Join({{Brd(0x0100, 0), Sen(0x0000, 0x01)}, kFlush, {Brd(0x0400, 2), Sen(0x0001, 0x05), kBulk}}),
                  false);
  ExpectEndsWith(SonyWrites(cam), {Brd(0x0100, 0xFFFF)});
  ExpectStop(cam, {Brd(0x0100, 0), Sen(0x0000, 0x01)});
}

}  // namespace mtr3cmos25940kmb_test
}  // namespace vantrel::test
