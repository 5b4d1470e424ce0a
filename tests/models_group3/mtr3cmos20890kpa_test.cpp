// MTR3CMOS20890KPA on a simulated board: its writes against its
// documentation's: the bring-up of the three readouts, the frame memory,
// line lengths and frame-rate bounds from the bandwidth, the exposure with
// the board's timing, gain and sequencer codes, the black level, the
// window, the trigger switch and counts, the still switch and the stop.
#include "models/group03/catalogue_rows.h"
#include "models_group3/bridge_rows.h"
#include "models_group3/io_line_camera.h"
#include "usb/io_usb.h"

namespace vantrel::test {
namespace mtr3cmos20890kpa_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x15A2, kUsb2Row = 0x15A3;

// The readout program's known rows with readout mode `mode`.
sony::Rows Readout(uint8_t mode) {
  // clang-format off
  return {Sen(0x0003, mode), Sen(0x0004, 0x10), Sen(0x0062, 0x3E), Sen(0x0065, 0x20), Sen(0x00FC, 0x01),
          Sen(0x0FCE, 0x50), Sen(0x0FDC, 0x69), Sen(0x0FDE, 0x89), Sen(0x1008, 0x00), Sen(0x100A, 0x01),
          Sen(0x100C, 0x01), Sen(0x100E, 0x02), Sen(0x18F1, 0x00), Sen(0x1950, 0x01), Sen(0x198C, 0x01),
          Sen(0x19C4, 0x03), Sen(0x19C6, 0x01), Sen(0x1EFA, 0x00), Sen(0x1EFB, 0x00), Sen(0x1EFC, 0x01),
          Sen(0x1F34, 0xFF), Sen(0x1F35, 0x0F), kBulk};
  // clang-format on
}

// The full 8-bit frame: 20,891,776 bytes a slot, 23 slots; 20398 packets
// of 1024 pixels and 12 of 16.
// clang-format off
const sony::Rows kFullMemory = {Brd(0xB600, 23),    Brd(0xB800, 0xC880), Brd(0xBA00, 318), Brd(0xBC00, 0x0380),
                                Brd(0xBE00, 7332),  kBulk,               Brd(0x5A00, 12),  Brd(0x5C00, 20398),
                                Brd(0x5E00, 0),     kBulk};
// clang-format on

TEST(Mtr3cmos20890kpa, StartUpTranscript) {
  // clang-format off
  const sony::Rows expected = Join({
      {Brd(0x0200, 0), Brd(0x0400, 0)},
      Readout(0x0E),
      kFullMemory,
      // The full window: first line 86, 3956 + 56 lines; the board's crop
      // at column (0 + 64) / 4 and row 97.
      {Sen(0x001C, 0x56), Sen(0x001D, 0x00), Sen(0x001E, 0xAC), Sen(0x001F, 0x0F), Brd(0x0800, 1320),
       Brd(0x0900, 3956), Brd(0x0A00, 16), Brd(0x0B00, 97), kBulk},
      {Sen(0x0000, 0x00), {'P', 0, 1}, Sen(0x0001, 0x00), {'P', 0, 20}},
      {Sen(0x005A, 0x00), Sen(0x0009, 0x00), Sen(0x00A1, 0x01), Sen(0x0057, 0x00), Sen(0x001B, 0x01), kBulk},
      {{'P', 0, 20}, Sen(0x0002, 0x01)},
      {Brd(0xF200, 1), Brd(0xFA00, 1), Brd(0xF400, 4), Brd(0xF600, 1)},
  });
  // clang-format on
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  ExpectFromFirst(SonyWrites(cam), expected, false);
  // The readout programs' unknown rows were never sent: simulator only.
  EXPECT_TRUE(Group03SimulatorOnly("MTR3CMOS20890KPA"));
}

// The binned readouts: the board's readout index, the program's mode and
// the window of each.
TEST(Mtr3cmos20890kpa, BinnedReadouts) {
  struct Case {
    uint32_t res;
    uint8_t mode;
    sony::Rows window;
  };
  // clang-format off
  const Case cases[] = {
      // 2 x 2: first line (0 + 26) x 2, 1978 + 44 lines, crop 36 / 4, row 63.
      {1, 0x03,
       {Sen(0x001C, 52), Sen(0x001D, 0), Sen(0x001E, 0xE6), Sen(0x001F, 0x07), Brd(0x0800, 660), Brd(0x0900, 1978),
        Brd(0x0A00, 9), Brd(0x0B00, 63), kBulk}},
      // 3 x 3: first line (0 + 18) x 3, 1318 + 56 lines, crop 24 / 4, row 53.
      {2, 0x05,
       {Sen(0x001C, 54), Sen(0x001D, 0), Sen(0x001E, 0x5E), Sen(0x001F, 0x05), Brd(0x0800, 440), Brd(0x0900, 1318),
        Brd(0x0A00, 6), Brd(0x0B00, 53), kBulk}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.res);
    const std::vector<StampedRow> writes = StartWrites(kUsb3Row, c.res);
    ExpectFromFirst(writes, Join({{Brd(0x0400, static_cast<uint16_t>(c.res))}, Readout(c.mode)}), false);
    ExpectFromFirst(writes, c.window, false);
  }
}

// Line lengths by row, readout and depth, and the highest rate the full
// window's shortest frame (height + 180) gives.
TEST(Mtr3cmos20890kpa, LineLengthsAndFastestRates) {
  // clang-format off
  ExpectLineRates(
      {
          {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 100, 998, 174},    {kUsb3Row, 1, NX_PIXELFORMAT_RAW8, 100, 480, 695},
          {kUsb3Row, 2, NX_PIXELFORMAT_RAW8, 100, 308, 1560},   {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 30, 3326, 52},
          {kUsb3Row, 0, NX_PIXELFORMAT_RAW12, 100, 1996, 87},   {kUsb3Row, 2, NX_PIXELFORMAT_RAW12, 100, 616, 780},
          {kUsb2Row, 0, NX_PIXELFORMAT_RAW8, 100, 10400, 16},   {kUsb2Row, 1, NX_PIXELFORMAT_RAW12, 100, 9824, 33},
          // 21800 x 100 / 30 = 72666: the longest line.
          {kUsb2Row, 0, NX_PIXELFORMAT_RAW12, 30, 0xFFFE, 2},
      },
      LastLineTime);
  // clang-format on
}

// The bandwidth's writes: the line length, then the board's pacing by row
// and depth.
TEST(Mtr3cmos20890kpa, BandwidthPacing) {
  struct Case {
    uint16_t product;
    int32_t format;
    uint16_t line, pacing;
  };
  for (const Case& c :
       {Case{kUsb3Row, NX_PIXELFORMAT_RAW8, 998, 1996}, Case{kUsb3Row, NX_PIXELFORMAT_RAW12, 1996, 3000},
        Case{kUsb2Row, NX_PIXELFORMAT_RAW8, 10400, 6000}, Case{kUsb2Row, NX_PIXELFORMAT_RAW12, 21800, 24000}}) {
    SCOPED_TRACE(testing::Message() << std::hex << c.product << std::dec << " format " << c.format);
    CmosCamera cam(c.product);
    OpenedAt(cam, 0, c.format);
    Started(cam, 0);
    EXPECT_EQ(S_OK, cam.Dev().SetBandwidth(100, false));
    ExpectFromFirst(SonyWrites(cam), {Brd(0x0700, c.line), Brd(0x1A00, c.pacing)});
  }
}

// The slowest rate: 720,000,000 / (line at full bandwidth x 32764) + 1.
TEST(Mtr3cmos20890kpa, SlowestRates) {
  CmosCamera fresh(kUsb3Row);
  ASSERT_EQ(S_OK, fresh.Impl()->EnsureOpen());
  EXPECT_EQ(19u, fresh.Dev().GetMinFrameRate());  // 1200 before any bandwidth
  struct Case {
    uint16_t product;
    uint32_t res;
    uint32_t minRate;
  };
  for (const Case& c : {Case{kUsb3Row, 0, 23}, Case{kUsb2Row, 0, 3}, Case{kUsb3Row, 2, 72}}) {
    SCOPED_TRACE(c.res);
    CmosCamera cam(c.product);
    Started(cam, c.res);
    ASSERT_EQ(S_OK, cam.Dev().SetBandwidth(100, false));
    EXPECT_EQ(c.minRate, cam.Dev().GetMinFrameRate());
  }
}

// A camera at resolution `res` with its line length from 100 % of the
// bandwidth and the precise rate `rate` (0.1 frames a second).
void AtRate(CmosCamera& cam, uint32_t res, int32_t rate) {
  Started(cam, res);
  ASSERT_EQ(S_OK, cam.Dev().SetBandwidth(100, false));
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PRECISE_FRAMERATE, rate));
  cam.Clear();
}

// 10,000 us at 10 frames a second and line 998: a frame of 7214 lines, 721
// lines cut to 720 (fours), shutter 6494; the board's exposure, shutter and
// readout clocks.
TEST(Mtr3cmos20890kpa, ExposureTranscript) {
  CmosCamera cam(kUsb3Row);
  AtRate(cam, 0, 100);
  EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(10000));
  // clang-format off
  ExpectRows(SonyWrites(cam), {Sen(0x000E, 0x5E), Sen(0x000F, 0x19), Brd(0x0500, 0), Brd(0x0600, 7214),
                               Brd(0xEC05, 10), Brd(0xEC06, 63200), Brd(0xEC30, 98), Brd(0xEC31, 58484),
                               Brd(0xEC24, 0), Brd(0xEC0C, 62), Brd(0xEC25, 64496), kBulk});
  // clang-format on
}

// Shutter and frame by readout: fours at full resolution and 3 x 3 with 12
// lines kept, even lines at 2 x 2 with 6; an exposure past the frame
// stretches it.
TEST(Mtr3cmos20890kpa, ShutterByReadout) {
  struct Case {
    uint32_t res, micros;
    uint32_t line, shutter, frame;
  };
  const Case cases[] = {
      {0, 10000, 998, 6494, 7214},
      // 5 s: 360,721 lines cut to 360,720, 12 kept.
      {0, 5000000, 998, 12, 360732},
      // 2 x 2, line 480, frame 15000: 1503 lines cut to 1502.
      {1, 10020, 480, 13498, 15000},
      // 3 x 3, line 308, frame 720,000,000 / 30,800 = 23376: 2342 lines cut to 2340.
      {2, 10020, 308, 21036, 23376},
      // 2 x 2, 1 s: 150,000 lines, 6 kept.
      {1, 1000000, 480, 6, 150006},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "res " << c.res << ", " << c.micros << " us");
    CmosCamera cam(kUsb3Row);
    AtRate(cam, c.res, 100);
    EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(c.micros));
    // clang-format off
    ExpectFromFirst(SonyWrites(cam),
                    Join({{Sen(0x000E, c.shutter & 0xFF), Sen(0x000F, (c.shutter >> 8) & 0xFF)},
                          Words(0x0500, 0x0600, c.frame), Words(0xEC05, 0xEC06, c.line * (c.frame - c.shutter)),
                          Words(0xEC30, 0xEC31, c.line * c.shutter)}),
                    false);
    // clang-format on
  }
}

// Gain codes: 2047 - 204700 / gain live, 2048 - 204700 / (1.5 x gain) in
// a sequencer entry (no 0xEC42).
TEST(Mtr3cmos20890kpa, GainCodes) {
  struct Case {
    uint16_t gain, live, sequencer;
  };
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  for (const Case& c : {Case{100, 0, 684}, Case{200, 1024, 1366}, Case{400, 1536, 1707}, Case{1000, 1843, 1912}}) {
    SCOPED_TRACE(c.gain);
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetExpoGain(c.gain));
    const uint8_t lo = c.live & 0xFF, hi = (c.live >> 8) & 0x0F;
    ExpectRows(SonyWrites(cam), {Sen(0x0026, lo), Sen(0x0027, hi), Sen(0x0028, lo), Sen(0x0029, hi), kBulk});
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetSequencerGain(3, c.gain));
    ExpectRows(SonyWrites(cam), {Brd(0xEC52, 3), Brd(0xEC43, c.sequencer), kBulk});
  }
}

// A gain below unity has no code below 0 (the sensor's code would wrap).
TEST(Mtr3cmos20890kpa, GainBelowUnityIsUnity) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  EXPECT_EQ(S_OK, cam.Dev().SetExpoGain(50));
  ExpectRows(SonyWrites(cam), {Sen(0x0026, 0), Sen(0x0027, 0), Sen(0x0028, 0), Sen(0x0029, 0), kBulk});
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetSequencerGain(0, 50));  // 1.5 x 50 = 75: 204700 / 75 > 2048
  ExpectRows(SonyWrites(cam), {Brd(0xEC52, 0), Brd(0xEC43, 0), kBulk});
}

// A sequencer entry at 10 frames a second, line 998: 720,000 ticks, 720
// lines in a frame of 7214 (no shortest frame, not made even).
TEST(Mtr3cmos20890kpa, SequencerEntryAndMode) {
  CmosCamera cam(kUsb3Row);
  AtRate(cam, 0, 100);
  EXPECT_EQ(S_OK, cam.Dev().SetSequencerExpoTime(3, 10000));
  // clang-format off
  ExpectRows(SonyWrites(cam), {Brd(0xEC52, 3), Brd(0xEC44, 0), Brd(0xEC45, 0x000A), Brd(0xEC46, 0xFC80),
                               Brd(0xEC48, 6494), Brd(0xEC49, 0), Brd(0xEC4A, 7214), Brd(0xEC40, 98),
                               Brd(0xEC41, 58484), kBulk});
  // clang-format on
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetSequencerMode(1));
  ExpectRows(SonyWrites(cam), {Brd(0xEC50, 1)});
  // Off: the exposure is sent again.
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetSequencerMode(0));
  ExpectFromFirst(SonyWrites(cam), {Brd(0xEC50, 0), Sen(0x000E, 0x5E)}, false);
}

// The level at 8 bits is 16 times the sensor's; at 12 bits as it is.
TEST(Mtr3cmos20890kpa, BlackLevel) {
  struct Case {
    int32_t format;
    uint16_t low;
  };
  for (const Case& c : {Case{NX_PIXELFORMAT_RAW8, 0x54A0}, Case{NX_PIXELFORMAT_RAW12, 0x540A}}) {
    SCOPED_TRACE(c.format);
    CmosCamera cam(kUsb3Row);
    OpenedAt(cam, 0, c.format);
    Started(cam, 0);
    EXPECT_EQ(S_OK, cam.Dev().SetBlackLevel(10));
    ExpectRows(SonyWrites(cam), {Brd(0x1000, c.low), Brd(0x1000, 0x5500)});
  }
}

// The rectangle's left edge goes to the board as it is (+ 64, in fours);
// rectangles are aligned to 16 columns and 4 lines and grown to 128 x 32.
TEST(Mtr3cmos20890kpa, Windows) {
  // clang-format off
  ExpectWindowWrites(kUsb3Row, 0, RECT{1024, 400, 2048, 1200},
                     {Sen(0x001C, 0xE6), Sen(0x001D, 0x01), Sen(0x001E, 0x58), Sen(0x001F, 0x03), Brd(0x0800, 256),
                      Brd(0x0900, 800), Brd(0x0A00, 272), Brd(0x0B00, 97), kBulk, {'U', 0, 0}, Brd(0x0700, 998)});
  // clang-format on
  ExpectWindowWrites(kUsb3Row, 1, RECT{64, 100, 704, 500},
                     {Sen(0x001C, 0xFC), Sen(0x001D, 0x00), Sen(0x001E, 0xBC), Sen(0x001F, 0x01), Brd(0x0800, 160),
                      Brd(0x0900, 400), Brd(0x0A00, 25), Brd(0x0B00, 63), kBulk});
  ExpectNormalized(kUsb3Row, 0, RECT{0, 0, 0, 0}, RECT{0, 0, 5280, 3956});
  ExpectNormalized(kUsb3Row, 0, RECT{10, 10, 20, 20}, RECT{0, 8, 128, 40});
  ExpectNormalized(kUsb3Row, 2, RECT{1700, 1300, 1760, 1318}, RECT{1632, 1288, 1760, 1320});
}

// The frame memory at 12 bits: 41,779,456 bytes a slot, 11 slots; packets
// of 512 pixels.
TEST(Mtr3cmos20890kpa, SampleWidthSwitch) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12));
  cam.Clear();
  cam.Dev().SetHighBitDepth(true);
  // clang-format off
  const sony::Rows memory = {Brd(0xB600, 11),    Brd(0xB800, 0x8100), Brd(0xBA00, 637), Brd(0xBC00, 0x8B00),
                             Brd(0xBE00, 0x1B64), kBulk,              Brd(0x5A00, 20),  Brd(0x5C00, 40796),
                             Brd(0x5E00, 0),      kBulk};
  // clang-format on
  ExpectFromFirst(SonyWrites(cam), Join({{Brd(0x0200, 1)}, memory, memory, {Brd(0x0700, 1996), Brd(0x1A00, 3000)}}),
                  false);
}

// Trigger modes: the board's gate and source; back in video mode the
// sequencer stops and the exposure is sent again.
TEST(Mtr3cmos20890kpa, TriggerModes) {
  CmosCamera cam(kUsb3Row);
  AtRate(cam, 0, 100);
  cam.Dev().triggerMode = 1;
  cam.Dev().SetTriggerMode();
  // clang-format off
  ExpectRows(SonyWrites(cam), Join({{{'Z', 0, 1}, {'P', 0, 10}, Brd(0x0100, 0)}, kFlush, {Brd(0xEC00, 1), Brd(0xEC01, 5)},
                                    kFlush, {{'Z', 0, 0}}}));
  // clang-format on
  cam.Clear();
  cam.Dev().triggerMode = 0;
  cam.Dev().SetTriggerMode();
  // clang-format off
  ExpectFromFirst(SonyWrites(cam), Join({kFlush, {Brd(0x0100, 0xFFFF), Brd(0xEC00, 0), Brd(0xEC29, 0), Brd(0xEC50, 0),
                                                  Sen(0x000E, 0x5E)}}),
                  false);
  // clang-format on
}

// Counts: 0xFFFF frees the gate, 0 re-arms it, any other is a burst that
// sends the exposure again and, with the software source, a pulse.
TEST(Mtr3cmos20890kpa, TriggerCounts) {
  CmosCamera cam(kUsb3Row);
  AtRate(cam, 0, 100);
  cam.Dev().triggerMode = 1;
  cam.Dev().SetTriggerMode();
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().Trigger(0xFFFF));
  ExpectRows(SonyWrites(cam), Join({kFlush, {Brd(0x0100, 0xFFFF), Brd(0xEC00, 0)}}));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().Trigger(0));
  // clang-format off
  ExpectRows(SonyWrites(cam), Join({{{'Z', 0, 1}, {'P', 0, 10}}, kFlush, {Brd(0x0100, 0xFFFF), Brd(0xEC00, 0), {'P', 0, 1},
                                    Brd(0x0100, 0)}, kFlush, {Brd(0xEC00, 1), {'P', 0, 1}}, kFlush,
                                    {{'Z', 0, 0}}}));
  // clang-format on
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().Trigger(5));
  ExpectFromFirst(SonyWrites(cam), {Brd(0xEC03, 5), Sen(0x000E, 0x5E)}, false);
  ExpectEndsWith(SonyWrites(cam), {Brd(0xEC0A, 0), Brd(0xEC0A, 1), Brd(0xEC0A, 0), kBulk});
  // From the input line: the count and the exposure, no pulse.
  auto* io = dynamic_cast<CIoUsb*>(cam.Impl()->io);
  ASSERT_NE(nullptr, io);
  ASSERT_EQ(S_OK, io->SetTriggerSource(0));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().Trigger(5));
  ExpectFromFirst(SonyWrites(cam), {Brd(0xEC03, 5), Sen(0x000E, 0x5E)}, false);
  for (const StampedRow& r : SonyWrites(cam)) EXPECT_NE(0xEC0A, r.row.reg);
  // Through the I/O lines: none is refused with no write; 7 sends the
  // exposure again.
  cam.Clear();
  EXPECT_EQ(E_INVALIDARG, io->SetIoReg03(0));
  EXPECT_TRUE(SonyWrites(cam).empty());
  EXPECT_EQ(S_OK, io->SetIoReg03(7));
  ExpectFromFirst(SonyWrites(cam), {Brd(0xEC03, 7), Sen(0x000E, 0x5E)}, false);
}

// A still at 2 x 2 from full resolution: gate closed, sensor in standby,
// the still's readout, at its fastest rate; back again afterwards.
TEST(Mtr3cmos20890kpa, StillSwitchAndStop) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  EXPECT_EQ(S_OK, cam.Api()->SwitchStillResolution(1, 1, 0));
  ExpectFromFirst(SonyWrites(cam), Join({{Brd(0x0100, 0), Sen(0x0000, 0x01)}, kFlush, {Brd(0x0400, 1)}, Readout(0x03)}),
                  false);
  ExpectFromFirst(SonyWrites(cam), {Sen(0x0000, 0x00), {'U', 0, 0}, Brd(0x0700, 480), Brd(0x1A00, 1996)}, false);
  ExpectEndsWith(SonyWrites(cam), {Brd(0x0100, 0xFFFF)});
  cam.Clear();
  cam.Api()->SwitchStillResolution(0, 0, 0);
  ExpectFromFirst(SonyWrites(cam), Join({{Brd(0x0400, 0)}, Readout(0x0E)}), false);
  // clang-format off
  ExpectStop(cam, {Brd(0x0100, 0), Sen(0x0002, 0x00), {'P', 0, 2}, Sen(0x0001, 0x01), Sen(0x005A, 0x03),
                   Sen(0x0000, 0x01)});
  // clang-format on
}

}  // namespace mtr3cmos20890kpa_test
}  // namespace vantrel::test
