// MTR3CMOS03150KPB on a simulated board: its writes against its
// documentation's: the bring-up, the exposure with the trigger-mode fixed
// part and the board's timing, gain and black level, line lengths from the
// bandwidth and the rate bounds, windows cropped by the sensor (mirrored)
// or by the board, trigger switches and counts halted by the pause
// request, the sequencer, temperature and stop.
#include "models_group3/bridge_rows.h"

namespace vantrel::test {
namespace mtr3cmos03150kpb_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x1576, kUsb2Row = 0x1577;

constexpr sony::Row kHold = Sen(0x02F8, 1), kRelease = Sen(0x02F8, 0);
constexpr uint16_t Lo(uint32_t v) { return static_cast<uint16_t>(v & 0xFFFF); }
constexpr uint16_t Hi(uint32_t v) { return static_cast<uint16_t>(v >> 16); }

// The sensor in standby while its trigger register takes `m`, the board's
// trigger mode, then the sensor's release after the board's pause.
sony::Rows SensorTrigger(uint8_t m) {
  return {Sen(0x0200, 1), Sen(0x0210, 1), kHold, Sen(0x0600, m ? 0x0A : 0x00), kRelease, Sen(0x0200, 0),
          Brd(0xEC00, m), Sen(0x0210, 0), kBulk};
}

// The frame memory of a w x h window at 8 bits, and the frame's packets.
sony::Rows FrameMemory(uint32_t w, uint32_t h) {
  const uint32_t bytes = w * h + 4096, slots = 512000000 / bytes - 1, all = slots * bytes, units = w * h / 16 + 4;
  // clang-format off
  return {Brd(0xB600, static_cast<uint16_t>(slots)), Brd(0xB800, Lo(bytes & 0xFFF8)), Brd(0xBA00, Hi(bytes)),
          Brd(0xBC00, Lo(all)), Brd(0xBE00, Hi(all)), kBulk, Brd(0x5A00, static_cast<uint16_t>((units % 64) << 8)),
          Brd(0x5C00, static_cast<uint16_t>(units / 64))};
  // clang-format on
}

TEST(Mtr3cmos03150kpb, StartUpTranscript) {
  CmosCamera cam(kUsb3Row);
  OpenedAt(cam, 0, NX_PIXELFORMAT_RAW8);
  cam.Pl().blackLevel = 0x123;
  // clang-format off
  const sony::Rows expected = Join({
      {Brd(0x1002, 0x0001), Brd(0x0200, 0),
       // The three programs as far as they are known.
       Sen(0x0214, 0x2B), Sen(0x0215, 0xD3), Sen(0x0216, 0xB0), Sen(0x0217, 0x02), kBulk,
       Sen(0x0400, 0x11), Sen(0x04B6, 0x3A), Sen(0x0512, 0x39), kBulk,
       Sen(0x0206, 0x00), Sen(0x02DC, 0x00), Sen(0x0400, 0x11), Sen(0x0404, 0x02), Sen(0x043D, 0x00),
       Sen(0x0600, 0x00), Sen(0x0630, 0x01), Sen(0x0B04, 0x02), Sen(0x2572, 0x1F), Sen(0x2613, 0x8F), kBulk,
       Sen(0x07B4, 0x23), Sen(0x07B5, 0x01), kBulk,
       // Full readout.
       Sen(0x023C, 0x00), Sen(0x02D0, 0x10), Sen(0x02D1, 0x00), Sen(0x02D2, 0xB0), Sen(0x02D3, 0x04),
       Sen(0x02E2, 0x0D), Sen(0x02E3, 0x1D), Sen(0x02E5, 0x01), Sen(0x043C, 0x0F), Sen(0x043E, 0x1C),
       Sen(0x0721, 0x1A), Sen(0x0746, 0x06), Sen(0x08A8, 0x0D), Sen(0x08A9, 0x16), Sen(0x08E2, 0x09),
       Sen(0x08E3, 0x12), Brd(0x0400, 0), kBulk,
       // The whole window: 2048 + 32 columns, 1536 + 16 rows on the sensor.
       kHold, Sen(0x0304, 0x03), Sen(0x0320, 0), Sen(0x0321, 0), Sen(0x0322, 0), Sen(0x0323, 0),
       Sen(0x0324, 0x20), Sen(0x0325, 0x08), Sen(0x0326, 0x10), Sen(0x0327, 0x06), kRelease, Brd(0x0800, 512),
       Brd(0x0900, 1536), Brd(0x0A00, 2), Brd(0x0B00, 48), kBulk},
      FrameMemory(2048, 1536),
      // The line length of the bandwidth, then the flush.
      {{'U', 0, 0}},
      kFlush,
      {Sen(0x0200, 0x00), Sen(0x0210, 0x00), Brd(0xEC32, 1), Brd(0xEE00, 1), kBulk},
      kFlush,
  });
  // clang-format on
  ExpectStartUp(cam, expected, 0, false);
}

// Started in trigger mode, the sensor and the board wait for triggers once
// the stream runs, from the source kept.
TEST(Mtr3cmos03150kpb, StartUpInTriggerMode) {
  CmosCamera cam(kUsb3Row);
  OpenedAt(cam, 0, NX_PIXELFORMAT_RAW8);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 1));
  // clang-format off
  ExpectStartUp(cam,
                Join({{Sen(0x0200, 0x00), Sen(0x0210, 0x00), Brd(0xEC32, 1), Brd(0xEE00, 1), kBulk, {'P', 0, 20}},
                      SensorTrigger(1), {Brd(0xEC29, 0), Brd(0xEC01, 5)}, kFlush}),
                0, false);
  // clang-format on
}

// The exposure at line 812 (100 % on the USB 3 row) and 30 fps: frame 3048
// lines; the board's trigger frame of 2218 lines is 1,212,805 ticks; the
// loop period 33,333 x 50 ticks.
sony::Rows ExposureRows(uint32_t shs, uint32_t vmax, uint32_t e, uint32_t offsetTicks, uint32_t period) {
  constexpr uint32_t q = 1666650;
  // clang-format off
  return {kHold,
          Sen(0x0440, static_cast<uint8_t>(shs)),
          Sen(0x0441, static_cast<uint8_t>(shs >> 8)),
          Sen(0x0442, static_cast<uint8_t>(shs >> 16)),
          Sen(0x02D4, static_cast<uint8_t>(vmax)),
          Sen(0x02D5, static_cast<uint8_t>(vmax >> 8)),
          Sen(0x02D6, static_cast<uint8_t>(vmax >> 16)),
          kRelease,
          Brd(0xEC05, Hi(e)),
          Brd(0xEC06, Lo(e)),
          Brd(0xEC26, static_cast<uint16_t>(offsetTicks)),
          Brd(0xEC0C, Hi(period)),
          Brd(0xEC25, Lo(period)),
          Brd(0xEC35, Hi(q)),
          Brd(0xEC36, Lo(q)),
          Brd(0xEC30, Hi(shs)),
          Brd(0xEC31, Lo(shs)),
          kBulk,
          // Both strobe delays, none set.
          Brd(0xEC1C, 0),
          Brd(0xEC1D, 0),
          Brd(0xEC20, 0),
          Brd(0xEC21, 0)};
  // clang-format on
}

TEST(Mtr3cmos03150kpb, ExposureAndBoardTiming) {
  const struct {
    const char* name;
    uint32_t res;
    uint8_t trigger;
    uint32_t micros;
    sony::Rows rows;
  } cases[] = {
      {"shortest, video: 2 us fixed, one line", 0, 0, 11, ExposureRows(3047, 3048, 450, 100, 1212805)},
      {"2 ms, video", 0, 0, 2000, ExposureRows(2865, 3048, 99900, 100, 1212805)},
      {"2 ms, trigger: 143 us fixed at line 812", 0, 1, 2000, ExposureRows(2878, 3048, 92850, 7150, 1212805)},
      {"100 us, trigger: the fixed part a microsecond short", 0, 1, 100, ExposureRows(3047, 3048, 50, 4950, 1212805)},
      {"1 s: past the frame, shortest shutter 48", 0, 0, 1000000, ExposureRows(48, 91489, 49999900, 100, 1212805)},
      // Line 620, frame 3991, trigger frame 978 lines.
      {"2 ms, 2 x 2 mode", 1, 0, 2000, ExposureRows(3752, 3991, 99900, 100, 408323)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kUsb3Row);
    OpenedAt(cam, c.res, NX_PIXELFORMAT_RAW8);
    Started(cam, c.res);
    cam.Dev().SetBandwidth(100, false);
    cam.Pl().preciseRate = 300;
    cam.Dev().triggerMode = c.trigger;
    ExpectWrites(cam, {{"exposure", [&c](Cam& d) { return d.SetExpoTime(c.micros); }, c.rows}});
  }
}

TEST(Mtr3cmos03150kpb, GainBlackLevelAndTemperature) {
  const auto gain = [](uint16_t code) {
    return sony::Rows{kHold, Sen(0x0714, static_cast<uint8_t>(code)), Sen(0x0715, static_cast<uint8_t>(code >> 8)),
                      kRelease, kBulk};
  };
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  // clang-format off
  ExpectWrites(cam, {
      {"unity gain", [](Cam& d) { return d.SetExpoGain(100); }, gain(0)},
      {"20 dB", [](Cam& d) { return d.SetExpoGain(1000); }, gain(200)},
      {"5000 %: nine bits", [](Cam& d) { return d.SetExpoGain(5000); }, gain(339)},
      {"black level", [](Cam& d) { return d.SetBlackLevel(0x1FF); }, {Sen(0x07B4, 0xFF), Sen(0x07B5, 0x01), kBulk}},
      {"sequencer gain", [](Cam& d) { return d.SetSequencerGain(2, 1000); }, {Brd(0xEC52, 2), Brd(0xEC43, 201), kBulk}},
  });
  // clang-format on
  const struct {
    uint16_t raw;
    int16_t tenths;
  } temperatures[] = {{1000, 7539}, {0, -500}, {0xFFFF, 32767}};
  for (const auto& t : temperatures) {
    SCOPED_TRACE(t.raw);
    vsim_set_register(cam.id, 0x1454, t.raw);
    cam.Clear();
    int16_t tenths = 0;
    ASSERT_EQ(S_OK, cam.Dev().GetTemperature(&tenths));
    EXPECT_EQ(t.tenths, tenths);
    ExpectRows(SonyWrites(cam), {Brd(0x1007, 0x9601)});
  }
}

// The line length from the bandwidth (bases 812 and 620 on the fast link;
// 4244 and 1928 on USB 2.0, doubled at 12 bits) and the rate bounds.
TEST(Mtr3cmos03150kpb, LineLengthsAndRates) {
  const struct {
    uint16_t product;
    uint32_t res;
    int32_t format;
    uint32_t percent;
    uint16_t line;
    uint32_t maxRate;
  } cases[] = {
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 100, 812, 534},  {kUsb3Row, 1, NX_PIXELFORMAT_RAW8, 100, 620, 1268},
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 40, 2030, 213},  {kUsb2Row, 0, NX_PIXELFORMAT_RAW8, 100, 4244, 102},
      {kUsb2Row, 0, NX_PIXELFORMAT_RAW12, 100, 8488, 51}, {kUsb2Row, 1, NX_PIXELFORMAT_RAW8, 100, 1928, 407},
      {kUsb2Row, 0, NX_PIXELFORMAT_RAW12, 1, 0xFFFE, 6},  // 848,800 clamped
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.line);
    CmosCamera cam(c.product);
    OpenedAt(cam, c.res, c.format);
    Started(cam, c.res);
    const uint32_t w = c.res ? 1024 : 2048, h = c.res ? 768 : 1536;
    sony::Rows rows = FrameMemory(w, h);
    if (c.format == NX_PIXELFORMAT_RAW12) rows.clear();
    const sony::Rows line = {kHold, Sen(0x02D8, static_cast<uint8_t>(c.line)),
                             Sen(0x02D9, static_cast<uint8_t>(c.line >> 8)), kRelease, kBulk};
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Dev().SetBandwidth(c.percent, false));
    if (rows.empty()) {
      ExpectEndsWith(SonyWrites(cam), line);
    } else {
      ExpectRows(SonyWrites(cam), Join({rows, line}));
    }
    EXPECT_EQ(c.maxRate, cam.Dev().GetMaxFrameRate());
    EXPECT_EQ(1u, cam.Dev().GetMinFrameRate());
  }
  // In trigger mode the trigger frame (2218 lines after an exposure) bounds
  // the rate, and the slowest is a 65535-line frame plus 15 s.
  CmosCamera cam(kUsb3Row);
  OpenedAt(cam, 0, NX_PIXELFORMAT_RAW8);
  Started(cam, 0);
  cam.Dev().SetBandwidth(100, false);
  cam.Dev().SetExpoTime(2000);
  cam.Dev().triggerMode = 1;
  EXPECT_EQ(412u, cam.Dev().GetMaxFrameRate());
  EXPECT_EQ(0u, cam.Dev().GetMinFrameRate());
}

// Full readout crops on the sensor, its columns counted from the right;
// the 2 x 2 mode crops on the board.
TEST(Mtr3cmos03150kpb, Windows) {
  const auto window = [](uint32_t res, const RECT& rect, const sony::Rows& rows) {
    ExpectWindowWrites(kUsb3Row, res, rect, rows, NX_PIXELFORMAT_RAW8);
  };
  // clang-format off
  window(0, {0, 0, 1024, 1536},
         Join({{kHold, Sen(0x0304, 0x03), Sen(0x0320, 0x00), Sen(0x0321, 0x04), Sen(0x0322, 0), Sen(0x0323, 0),
                Sen(0x0324, 0x20), Sen(0x0325, 0x04), Sen(0x0326, 0x10), Sen(0x0327, 0x06), kRelease,
                Brd(0x0800, 256), Brd(0x0900, 1536), Brd(0x0A00, 2), Brd(0x0B00, 48), kBulk},
               FrameMemory(1024, 1536)}));
  // clang-format on
  window(0, {1792, 1000, 2048, 1032},
         {kHold, Sen(0x0304, 0x03), Sen(0x0320, 0), Sen(0x0321, 0), Sen(0x0322, 1000 & 0xFF), Sen(0x0323, 1000 >> 8),
          Sen(0x0324, 0x20), Sen(0x0325, 0x01), Sen(0x0326, 48), Sen(0x0327, 0), kRelease, Brd(0x0800, 64),
          Brd(0x0900, 32)});
  window(1, {16, 8, 528, 408},
         Join({{Sen(0x0304, 0x00), Brd(0x0800, 128), Brd(0x0900, 400), Brd(0x0A00, 5), Brd(0x0B00, 31), kBulk},
               FrameMemory(512, 400)}));
  window(1, {0, 0, 0, 0}, {Sen(0x0304, 0x00), Brd(0x0800, 256), Brd(0x0900, 768), Brd(0x0A00, 1), Brd(0x0B00, 23)});
}

TEST(Mtr3cmos03150kpb, RoiNormalisation) {
  ExpectNormalized(kUsb3Row, 0, {0, 3, 100, 37}, {0, 0, 256, 40});
  ExpectNormalized(kUsb3Row, 0, {2040, 1530, 2048, 1536}, {1792, 1504, 2048, 1536});
  ExpectNormalized(kUsb3Row, 1, {0, 0, 0, 0}, {0, 0, 1024, 768});
}

// Software, external, then video again, the stream held by the pause
// request around each switch.
TEST(Mtr3cmos03150kpb, TriggerModeSwitch) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  // clang-format off
  ExpectTriggerModeWrites(cam, 1, Join({{{'Z', 0, 1}, {'P', 0, 10}}, SensorTrigger(1), {Brd(0xEC01, 5), {'U', 0, 0}},
                                        kFlush, {{'P', 0, 10}, {'Z', 0, 0}}}));
  // clang-format on
  // clang-format off
  ExpectTriggerModeWrites(cam, 2, Join({{{'Z', 0, 1}, {'P', 0, 10}}, SensorTrigger(1), {Brd(0xEC29, 0), {'U', 0, 0}},
                                        kFlush, {{'P', 0, 10}, {'Z', 0, 0}}}));
  // clang-format on
  // clang-format off
  ExpectTriggerModeWrites(cam, 0, Join({{{'Z', 0, 1}, {'P', 0, 10}}, kFlush,
                                        {{'Z', 0, 0}, Brd(0xEC29, 0), Brd(0xEC50, 0), {'U', 0, 0}}, SensorTrigger(0)}));
  // clang-format on
}

TEST(Mtr3cmos03150kpb, TriggerCounts) {
  const sony::Rows pulse = {Brd(0xEC0A, 0), Brd(0xEC0A, 1), Brd(0xEC0A, 0), kBulk};
  // Source -1: the software source it starts with.
  // clang-format off
  ExpectTriggerCounts(kUsb3Row, {
      {"cancel, software source", 1, -1, 0xFFFF, Join({{Brd(0xEC03, 0xFFFF)}, pulse})},
      {"cancel, input 0", 2, 0, 0xFFFF, {Brd(0xEC03, 0xFFFF)}},
      {"re-armed", 1, -1, 0,
       Join({{{'Z', 0, 1}, {'P', 0, 10}}, SensorTrigger(0), {Brd(0xEC03, 1), {'P', 0, 50}}, SensorTrigger(1), kFlush,
             {{'Z', 0, 0}, {'P', 0, 10}}})},
      {"burst, software source", 1, -1, 3, Join({{Brd(0xEC03, 3)}, pulse})},
      {"burst, input 0", 2, 0, 3, {Brd(0xEC03, 3)}},
      {"burst, input 0 with software", 3, 0, 3, Join({{Brd(0xEC03, 3)}, pulse})},
  });
  // clang-format on
}

// Sequencer entries take the trigger-mode fixed part off in every mode.
TEST(Mtr3cmos03150kpb, SequencerAndStop) {
  CmosCamera cam(kUsb3Row);
  OpenedAt(cam, 0, NX_PIXELFORMAT_RAW8);
  Started(cam, 0);
  cam.Dev().SetBandwidth(100, false);
  // clang-format off
  ExpectWrites(cam, {
      {"2 ms: 143 us off", [](Cam& d) { return d.SetSequencerExpoTime(1, 2000); },
       {Brd(0xEC52, 1), Brd(0xEC44, Hi(92850)), Brd(0xEC46, Lo(92850)), kBulk}},
      {"100 us: a microsecond left", [](Cam& d) { return d.SetSequencerExpoTime(2, 100); },
       {Brd(0xEC52, 2), Brd(0xEC44, 0), Brd(0xEC46, 50), kBulk}},
      {"sequencer on", [](Cam& d) { return d.SetSequencerMode(1); }, {Brd(0xEC50, 1)}},
  });
  // clang-format on
  ExpectStop(cam, {Brd(0x1002, 0x0001), {'P', 0, 10}});
}

// The sample width switched with the frame memory held, not the stream.
TEST(Mtr3cmos03150kpb, SampleWidthSwitch) {
  CmosCamera cam(kUsb3Row);
  OpenedAt(cam, 0, NX_PIXELFORMAT_RAW8);
  Started(cam, 0);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12));
  cam.Clear();
  cam.Dev().SetHighBitDepth(true);
  const auto rows = SonyWrites(cam);
  ExpectFromFirst(rows, {Brd(0xB200, 1), {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 1}, Brd(0x0200, 1), Brd(0xB600, 80)},
                  false);
  ExpectEndsWith(rows, {Brd(0xB200, 0)});
  for (const StampedRow& r : rows) EXPECT_NE('Z', r.row.kind) << "the stream is not paused";
}

}  // namespace mtr3cmos03150kpb_test
}  // namespace vantrel::test
