// MTR3CMOS03150KMB on a simulated board: its writes against its
// documentation's: the bring-up at both resolutions, the exposure with the
// board's trigger-frame timing and the strobe delays it derives, gain codes,
// line lengths from the bandwidth, windows cropped by the sensor or by the
// board, trigger counts and trigger-mode changes, the sequencer and the
// frame-rate limits.
#include "models_group3/bridge_rows.h"

namespace vantrel::test {
namespace mtr3cmos03150kmb_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x15E1, kUsb2Row = 0x15E2;

const sony::Row kHold = Sen(0x0208, 1), kRelease = Sen(0x0208, 0);

// The sensor's trigger mode switched to `m`, then the board's.
sony::Rows SensorTrigger(uint8_t m) {
  // clang-format off
  return {Sen(0x020A, 1), Sen(0x0200, 1), Sen(0x020B, m), Sen(0x02AE, m), Sen(0x0200, 0), kBulk,
          {'P', 0, 5},    Sen(0x020A, 0), Brd(0xEC00, m)};
  // clang-format on
}

const sony::Rows kPulse = {Brd(0xEC0A, 0), Brd(0xEC0A, 1), Brd(0xEC0A, 0), kBulk};

// An exposure's writes: sensor shutter and frame length, the board's
// exposure ticks, fixed part, trigger-frame period, loop period and
// shutter, then the two strobe delays (ticks).
sony::Rows ExposureRows(uint32_t shs, uint32_t vmax, uint32_t e, uint32_t d, uint32_t q, uint32_t a, uint32_t b) {
  const auto lo = [](uint32_t v) { return static_cast<uint16_t>(v & 0xFFFF); };
  const auto hi = [](uint32_t v) { return static_cast<uint16_t>(v >> 16); };
  return {kHold,
          Sen(0x028D, shs & 0xFF),
          Sen(0x028E, (shs >> 8) & 0xFF),
          Sen(0x028F, (shs >> 16) & 0x0F),
          Sen(0x0210, vmax & 0xFF),
          Sen(0x0211, (vmax >> 8) & 0xFF),
          Sen(0x0212, (vmax >> 16) & 0x0F),
          kRelease,
          Brd(0xEC06, hi(e)),
          Brd(0xEC10, lo(e)),
          Brd(0xEC26, 700),
          Brd(0xEC0C, hi(d)),
          Brd(0xEC25, lo(d)),
          Brd(0xEC35, hi(q)),
          Brd(0xEC36, lo(q)),
          Brd(0xEC30, hi(shs)),
          Brd(0xEC31, lo(shs)),
          kBulk,
          Brd(0xEC1C, hi(a)),
          Brd(0xEC1D, lo(a)),
          Brd(0xEC20, hi(b)),
          Brd(0xEC21, lo(b))};
}

// The bring-up up to the window, by resolution (after a pause of 50 ms).
sony::Rows BringUpHead(uint32_t res) {
  // clang-format off
  return Join({{Sen(0x0200, 0x01), Brd(0x0200, 0),
                Sen(0x0289, 0x16), Sen(0x028A, 0x00), Sen(0x028B, 0x16), Sen(0x028C, 0x00), kBulk, {'P', 0, 10},
                // The start program: its first rows (frame length 1576, line length 846), the rest
                // unknown here, its last row.
                Sen(0x0201, 0xD0), Sen(0x0202, 0xAA), Sen(0x0210, 0x28), Sen(0x0211, 0x06), Sen(0x0214, 0x4E),
                Sen(0x0215, 0x03), {'U', 0, 0}, Sen(0x129E, 0x64), kBulk,
                Sen(0x020B, 0x00), Sen(0x020D, 0x00), Sen(0x020E, 0x01), Sen(0x0219, 0x00), Sen(0x029E, 0x08),
                Sen(0x02A0, 0x04), Sen(0x0454, 0x00), Sen(0x0455, 0x00), Sen(0x0412, 0x09), Sen(0x0236, 0xC0),
                Sen(0x02AF, 0x0E), kBulk},
               res == 1 ? sony::Rows{Brd(0x0400, 1), Sen(0x0500, 0x00), Sen(0x020D, 0x11), kBulk}
                        : sony::Rows{Brd(0x0400, 0), Sen(0x0500, 0x03), Sen(0x020D, 0x00), kBulk}});
  // clang-format on
}

// The bring-up from out of standby on.
sony::Rows BringUpTail() {
  // clang-format off
  return Join({{Sen(0x0200, 0x00), {'P', 0, 25}, Sen(0x020A, 0x00), Brd(0x8000, 0x0008),
                // The board's processor: Bayer code 4, demosaic 2.
                {'U', 0, 0}, Brd(0xF400, 4), Brd(0xF600, 2),
                Brd(0xEE00, 1), Brd(0x1F01, 1), Brd(0x1F02, 0)},
               kFlush});
  // clang-format on
}

TEST(Mtr3cmos03150kmb, BringUpAtFullResolution) {
  // 2048 x 1536 from 0, 0: the sensor's window 2068 x 1546; 3,149,824-byte
  // frames, 161 of them in the frame memory; two whole packets a row.
  // clang-format off
  const sony::Rows expected = Join({BringUpHead(0),
                                    {Sen(0x0510, 0), Sen(0x0511, 0), Sen(0x0512, 0), Sen(0x0513, 0),
                                     Sen(0x0514, 0x14), Sen(0x0515, 0x08), Sen(0x0516, 0x0A), Sen(0x0517, 0x06),
                                     Brd(0x0800, 512), Brd(0x0900, 1536), Brd(0x0A00, 2), Brd(0x0B00, 14), kBulk,
                                     Brd(0xB600, 161), Brd(0xB800, 0x1000), Brd(0xBA00, 0x30), Brd(0xBC00, 0x1000),
                                     Brd(0xBE00, 0x1E3A), kBulk, Brd(0x5A00, 0x0002), Brd(0x5C00, 3072),
                                     Brd(0x4000, 0), Brd(0x5000, 1536), Brd(0x8000, 0), kBulk},
                                    kFlush, BringUpTail()});
  // clang-format on
  CmosCamera cam(kUsb3Row);
  ExpectStartUp(cam, expected, 0);
}

TEST(Mtr3cmos03150kmb, BringUpBinnedAndInTriggerMode) {
  // 1024 x 768 cropped by the board from (8 / 4, 9); 790,528-byte frames.
  // clang-format off
  const sony::Rows expected = Join({BringUpHead(1),
                                    {Brd(0x0800, 256), Brd(0x0900, 768), Brd(0x0A00, 2), Brd(0x0B00, 9), kBulk,
                                     Brd(0xB600, 646), Brd(0xB800, 0x1000), Brd(0xBA00, 0x0C), Brd(0xBC00, 0x6000),
                                     Brd(0xBE00, 0x1E70), kBulk, Brd(0x5A00, 0x0001), Brd(0x5C00, 768),
                                     Brd(0x4000, 0), Brd(0x5000, 768), Brd(0x8000, 0), kBulk},
                                    kFlush, BringUpTail()});
  // clang-format on
  CmosCamera cam(kUsb3Row);
  ExpectStartUp(cam, expected, 1, false);

  // In trigger mode the sensor and the board are switched before the flush,
  // and the stored source goes to the board.
  ASSERT_EQ(S_OK, cam.Api()->StopCamera());
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 1));
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(1));
  // clang-format off
  ExpectFromFirst(SonyWrites(cam), Join({{Brd(0xEE00, 1), Brd(0x1F01, 1), Brd(0x1F02, 0)}, SensorTrigger(1),
                                         {Brd(0xEC01, 5)}, kFlush}));
  // clang-format on
}

TEST(Mtr3cmos03150kmb, StopAndTemperature) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ExpectStop(cam, {Sen(0x0200, 1), {'P', 0, 10}});
  cam.Clear();
  int16_t t = 0;
  EXPECT_EQ(S_OK, cam.Dev().GetTemperature(&t));
  ExpectRows(SonyWrites(cam), {Sen(0x021D, 1), Sen(0x021D, 0)});
  const std::vector<uint16_t> reads = cam.Reads(0x0A, 2);
  ASSERT_FALSE(reads.empty());
  EXPECT_EQ(0x111E, reads.front());
  EXPECT_EQ(0x111F, reads.back());
}

// At speed 9 (line 846) and 30.0 frames a second: the frame holds
// 742,500,000 / (846 x 300) = 2925 lines; the trigger frame 1596 lines is
// 909,236 ticks; the loop period 33,333 x 50.
TEST(Mtr3cmos03150kmb, ExposureTimingAndStrobes) {
  // clang-format off
  ExpectExposureWrites(
      kUsb3Row, 9,
      {
          // 1986 us: 174 lines, shutter 2751; the strobe counts back from (2751 + 4) x 846 / 74.25 us.
          {"2 ms", 300, 2000, ExposureRows(2751, 2925, 99300, 909236, 1666650, 1569500, 0)},
          // The shortest: one line.
          {"15 us", 300, 15, ExposureRows(2924, 2925, 50, 909236, 1666650, 1668050, 0)},
          // Longer than the frame: 438,829 lines, the frame follows with 10 more.
          {"5 s", 300, 5000000, ExposureRows(10, 438839, 249999300, 909236, 1666650, 7950, 0)},
          // 1,316,488 lines: the frame stops at 20 bits.
          {"15 s", 300, 15000000, ExposureRows(10, 0xFFFFF, 749999300, 909236, 1666650, 7950, 0)},
      });
  // clang-format on
}

// Delay mode 0 sets the first delay (and clears the second), mode 1 the
// second (and clears the first); each exposure derives them again: the
// first counted back from the exposure start, (2751 + 4) x 846 / 74.25 =
// 31,390 us (1 once it reaches past it), the second kept a microsecond
// short of the frame, 33,327 us.
TEST(Mtr3cmos03150kmb, StrobeDelaysFollowTheExposure) {
  constexpr uint32_t kDelayMode = 34, kDelay = 36;
  const struct {
    int32_t mode, us;
    uint32_t firstTicks, secondTicks;
  } cases[] = {
      {0, 30000, 69500, 0},
      {0, 40000, 1, 0},
      {1, 20000, 1569500, 1000000},
      {1, 40000, 1569500, 1666300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", " << c.us << " us");
    CmosCamera cam(kUsb3Row);
    Started(cam, 0);
    ASSERT_EQ(S_OK, Nerilux_put_Speed(cam.handle, 9));
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PRECISE_FRAMERATE, 300));
    int32_t out = 0;
    ASSERT_EQ(S_OK, Nerilux_IoControl(cam.handle, 0, kDelayMode, c.mode, &out));
    ASSERT_EQ(S_OK, Nerilux_IoControl(cam.handle, 0, kDelay, c.us, &out));
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(2000));
    ExpectRows(SonyWrites(cam), ExposureRows(2751, 2925, 99300, 909236, 1666650, c.firstTicks, c.secondTicks));
  }
  // In trigger mode the delay goes as set: 500 us.
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 1));
  int32_t out = 0;
  cam.Clear();
  ASSERT_EQ(S_OK, Nerilux_IoControl(cam.handle, 0, kDelay, 500, &out));
  ExpectRows(SonyWrites(cam), {Brd(0xEC20, 0), Brd(0xEC21, 0), Brd(0xEC1C, 0), Brd(0xEC1D, 25000)});
}

TEST(Mtr3cmos03150kmb, GainCodesLiveAndInTheSequencer) {
  const struct { uint16_t gain, code; } cases[] = {{100, 0}, {1000, 200}, {2000, 260}, {5000, 339}};
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gain);
    // clang-format off
    ExpectWrites(cam, {{"live", [&c](Cam& d) { return d.SetExpoGain(c.gain); },
                        {kHold, Sen(0x0404, c.code & 0xFF), Sen(0x0405, (c.code >> 8) & 1), kRelease, kBulk}},
                       {"sequencer", [&c](Cam& d) { return d.SetSequencerGain(2, c.gain); },
                        {Brd(0xEC52, 2), Brd(0xEC42, 0), Brd(0xEC43, static_cast<uint16_t>(c.code + 1)), kBulk}}});
    // clang-format on
  }
  // 2000 us less the fixed 14 us: 99,300 ticks. Sequencer off sends the
  // gain again, live and to the sequencer's first entry.
  // clang-format off
  ExpectWrites(cam, {{"sequencer time", [](Cam& d) { return d.SetSequencerExpoTime(3, 2000); },
                      {Brd(0xEC52, 3), Brd(0xEC44, 1), Brd(0xEC46, 33764), kBulk}},
                     {"sequencer on", [](Cam& d) { return d.SetSequencerMode(1); }, {Brd(0xEC50, 1)}},
                     {"sequencer off", [](Cam& d) { return d.SetSequencerMode(0); },
                      {Brd(0xEC50, 0), kHold, Sen(0x0404, 0), Sen(0x0405, 0), kRelease, kBulk, Brd(0xEC52, 0),
                       Brd(0xEC42, 0), Brd(0xEC43, 1), kBulk}}});
  // clang-format on
}

TEST(Mtr3cmos03150kmb, LineLengthFromTheBandwidth) {
  const struct {
    uint16_t product;
    uint32_t res;
    int32_t format;
    uint32_t percent;
    uint16_t line;
  } cases[] = {
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 100, 846},
      {kUsb3Row, 1, NX_PIXELFORMAT_RAW8, 100, 792},
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW12, 100, 846},  // the fast link's line is one for both depths
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 35, 2418},   // 2417 made even
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 1, 0xFFFE},  // 84,600 kept in 16 bits
      {kUsb2Row, 0, NX_PIXELFORMAT_RAW8, 100, 8966},
      {kUsb2Row, 0, NX_PIXELFORMAT_RAW12, 100, 17932},  // doubled at high bit depth
      {kUsb2Row, 1, NX_PIXELFORMAT_RAW8, 100, 2242},
      {kUsb2Row, 1, NX_PIXELFORMAT_RAW12, 20, 22420},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.product << std::dec << " res " << c.res << " format " << c.format
                                    << " " << c.percent << " %");
    CmosCamera cam(c.product);
    Started(cam, c.res);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, c.format));
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetBandwidth(c.percent, false));
    ExpectFromFirst(SonyWrites(cam), {kHold, Sen(0x0214, c.line & 0xFF), Sen(0x0215, c.line >> 8), kRelease, kBulk});
  }
}

// 12-bit samples: the board switches its width with the frame memory held,
// then lays out 6,295,552-byte frames (80 slots, four whole packets a row)
// and writes the line length again.
TEST(Mtr3cmos03150kmb, HighBitDepthSwitch) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12));
  cam.Clear();
  cam.Dev().SetHighBitDepth(true);
  // clang-format off
  ExpectFromFirst(SonyWrites(cam),
                  {Brd(0xB200, 1), {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 1}, Brd(0x0200, 1), Brd(0xB600, 80),
                   Brd(0xB800, 0x1000), Brd(0xBA00, 0x60), Brd(0xBC00, 0), Brd(0xBE00, 0x1E05), kBulk,
                   Brd(0x5A00, 0x0004), Brd(0x5C00, 6144), kHold, Sen(0x0214, 0x4E), Sen(0x0215, 0x03), kRelease,
                   kBulk, {'U', 0, 0}, Brd(0xB200, 0)},
                  false);
  // clang-format on
}

TEST(Mtr3cmos03150kmb, WindowsOnTheSensorAndOnTheBoard) {
  // Full resolution: the sensor crops, its rows counted from the bottom
  // (1536 - 1000 = 536).
  ExpectWindowWrites(kUsb3Row, 0, RECT{16, 100, 528, 1000},
                     {Sen(0x0510, 0x10), Sen(0x0511, 0x00), Sen(0x0512, 0x18), Sen(0x0513, 0x02), Sen(0x0514, 0x14),
                      Sen(0x0515, 0x02), Sen(0x0516, 0x8E), Sen(0x0517, 0x03), Brd(0x0800, 128), Brd(0x0900, 900),
                      Brd(0x0A00, 2), Brd(0x0B00, 14), kBulk});
  ExpectWindowWrites(kUsb3Row, 0, RECT{0, 0, 0, 0},
                     {Sen(0x0510, 0), Sen(0x0511, 0), Sen(0x0512, 0), Sen(0x0513, 0), Sen(0x0514, 0x14),
                      Sen(0x0515, 0x08), Sen(0x0516, 0x0A), Sen(0x0517, 0x06)});
  // Binned: the board crops; 208,896-byte frames, 2449 slots, half a packet
  // a row; then the line length again.
  // clang-format off
  ExpectWindowWrites(kUsb3Row, 1, RECT{96, 40, 608, 440},
                     Join({{Brd(0x0800, 128), Brd(0x0900, 400), Brd(0x0A00, 26), Brd(0x0B00, 49), kBulk,
                            Brd(0xB600, 2449), Brd(0xB800, 0x3000), Brd(0xBA00, 3), Brd(0xBC00, 0x3000),
                            Brd(0xBE00, 0x1E7E), kBulk, Brd(0x5A00, 0x2000), Brd(0x5C00, 400), Brd(0x4000, 0),
                            Brd(0x5000, 400), Brd(0x8000, 24), kBulk},
                           kFlush, {{'U', 0, 0}, kHold}}));
  // clang-format on

  const struct {
    uint32_t res;
    RECT in, out;
  } cases[] = {
      {0, {0, 0, 0, 0}, {0, 0, 2048, 1536}},           {1, {0, 0, 0, 0}, {0, 0, 1024, 768}},
      {0, {1948, 0, 2048, 100}, {1792, 0, 2048, 100}},  // grows leftwards at the right edge
      {0, {5, 10, 100, 20}, {0, 10, 256, 42}},          // 16-pixel steps, then the minimum size
      {0, {0, 1520, 256, 1536}, {0, 1504, 256, 1536}},  // grows upwards at the bottom edge
  };
  for (const auto& c : cases) ExpectNormalized(kUsb3Row, c.res, c.in, c.out);

  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  const RECT inverted{200, 0, 100, 100};
  EXPECT_EQ(E_INVALIDARG, cam.Dev().WriteRoi(&inverted));
}

TEST(Mtr3cmos03150kmb, TriggerCounts) {
  // clang-format off
  ExpectTriggerCounts(
      kUsb3Row,
      {
          {"software burst", 1, -1, 3, Join({{Brd(0xEC03, 3)}, kPulse})},
          {"software cancel", 1, -1, 0xFFFF, Join({{Brd(0xEC03, 0xFFFF)}, kPulse})},
          {"external burst", 2, 0, 2, {Brd(0xEC03, 2)}},
          {"external cancel", 2, 0, 0xFFFF, {Brd(0xEC03, 0xFFFF)}},
          {"mixed burst", 3, 0, 2, Join({{Brd(0xEC03, 2)}, kPulse})},
          {"re-arm", 2, 0, 0,
           Join({{{'P', 0, 10}}, SensorTrigger(0), {Brd(0xEC03, 1), {'P', 0, 1}}, SensorTrigger(1), kFlush,
                 {{'P', 0, 10}}})},
      });
  // clang-format on
}

TEST(Mtr3cmos03150kmb, TriggerModeChanges) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  // Software: the sensor triggered, the software source, exposure and gain
  // again, then the flush.
  // clang-format off
  ExpectTriggerModeWrites(cam, 1,
                          Join({{{'P', 0, 10}}, SensorTrigger(1), {Brd(0xEC01, 5), {'U', 0, 0}}, kFlush,
                                {{'P', 0, 10}}}));
  // clang-format on
  // clang-format off
  ExpectTriggerModeWrites(cam, 2,
                          Join({{{'P', 0, 10}}, SensorTrigger(1), {Brd(0xEC29, 0), {'U', 0, 0}}, kFlush,
                                {{'P', 0, 10}}}));
  // clang-format on
  // Video: flushed first, the sequencer off, then the sensor free-running.
  // clang-format off
  ExpectTriggerModeWrites(cam, 0,
                          Join({{{'P', 0, 10}}, kFlush, {Brd(0xEC29, 0), Brd(0xEC50, 0), {'U', 0, 0}},
                                SensorTrigger(0)}));
  // clang-format on
}

// Line 846, shortest frame 1536 + 46 lines: 55.4 frames a second; in trigger
// mode the 1596-line trigger frame bounds it (54.9) and the slowest rounds
// to 0; the longest frame gives 1 outside it.
TEST(Mtr3cmos03150kmb, FrameRateLimits) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  // From another level: the same level again changes nothing.
  ASSERT_EQ(S_OK, Nerilux_put_Speed(cam.handle, 8));
  ASSERT_EQ(S_OK, Nerilux_put_Speed(cam.handle, 9));
  ASSERT_EQ(S_OK, cam.Dev().SetExpoTime(2000));
  EXPECT_EQ(554u, cam.Dev().GetMaxFrameRate());
  EXPECT_EQ(1u, cam.Dev().GetMinFrameRate());
  cam.Dev().triggerMode = 1;
  EXPECT_EQ(549u, cam.Dev().GetMaxFrameRate());
  EXPECT_EQ(0u, cam.Dev().GetMinFrameRate());
  cam.Dev().triggerMode = 0;
  EXPECT_EQ(0x40u, cam.Dev().GetCaps() & 0x40u);
}

TEST(Mtr3cmos03150kmb, OpenReadsChipThenVersion) {
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ExpectOpenReads(cam, 0xFF00, 0xFE00, cam.config.boardVersion);
}

}  // namespace mtr3cmos03150kmb_test
}  // namespace vantrel::test
