// MTR3CMOS20210KPB on a simulated board: its writes against its
// documentation's: the start-up of both modes, the window, the frame
// memory, the bandwidth's line length and pacing with the frame-rate
// limits, the exposure with the board's timing, gain codes, the sequencer,
// the trigger gate, modes and counts, the burst count's exposure, the
// still switch and the stop.
#include <map>

#include "models/group03/catalogue_rows.h"
#include "models_group3/bridge_rows.h"
#include "models_group3/io_line_camera.h"

namespace vantrel::test {
namespace mtr3cmos20210kpb_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x15A8, kUsb2Row = 0x15A9;

// The mode list's known rows: the first six, the 15 rows in which the modes
// differ, the last six.
sony::Rows ModeList(bool binned) {
  const uint16_t differ[15][3] = {
      {0x023C, 0x01, 0x09}, {0x02D0, 0xA0, 0xD0}, {0x02D1, 0x11, 0x08}, {0x02D2, 0xA0, 0xD0}, {0x02D3, 0x11, 0x08},
      {0x02D4, 0x34, 0x4C}, {0x02D5, 0x12, 0x09}, {0x02D8, 0x2F, 0xD1}, {0x02D9, 0x01, 0x00}, {0x02E2, 0x08, 0x0C},
      {0x02E3, 0x10, 0x14}, {0x02E6, 0x18, 0x20}, {0x0721, 0xC9, 0x65}, {0x0746, 0x32, 0x19}, {0x0810, 0xFF, 0x00}};
  sony::Rows rows = {Brd(0x0400, 0),    Sen(0x0214, 0x0A), Sen(0x0215, 0x22), Sen(0x0216, 0xB1),
                     Sen(0x0218, 0x3F), Sen(0x0219, 0x04), Sen(0x021B, 0x3A)};
  for (const auto& d : differ) rows.push_back(Sen(d[0], static_cast<uint8_t>(binned ? d[2] : d[1])));
  for (const sony::Row& r : {Sen(0x1AA4, 0x83), Sen(0x1AA8, 0x84), Sen(0x1AAC, 0x85), Sen(0x1AB4, 0x83),
                             Sen(0x1AB8, 0x84), Sen(0x1ABC, 0x85), kBulk})
    rows.push_back(r);
  return rows;
}

// The full-resolution window of w x h from (x, y): the sensor's rows from
// y + 20, h + 80 of them, held; the board's crop.
sony::Rows FullWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  const uint16_t top = y + 20, rows = h + 80;
  // clang-format off
  return {Sen(0x0234, 1),
          Sen(0x0304, 0x03),
          Sen(0x0320, 0),
          Sen(0x0321, 0),
          Sen(0x0322, top & 0xFF),
          Sen(0x0323, (top >> 8) & 0x1F),
          Sen(0x0324, 0xA0),
          Sen(0x0325, 0x11),
          Sen(0x0326, rows & 0xFF),
          Sen(0x0327, (rows >> 8) & 0x1F),
          Sen(0x0234, 0),
          Brd(0x0800, w / 4),
          Brd(0x0900, h),
          Brd(0x0A00, x / 4 + 2),
          Brd(0x0B00, 104),
          kBulk};
  // clang-format on
}
sony::Rows BinnedWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  return {Sen(0x0304, 0), Brd(0x0800, w / 4), Brd(0x0900, h), Brd(0x0A00, x / 4), Brd(0x0B00, y + 73), kBulk};
}

// An exposure's writes at line 782 in the full window (readout 4676 lines).
sony::Rows ExposureRows(uint32_t shutter, uint32_t frame, uint32_t exposure) {
  // clang-format off
  return Join({{Sen(0x0440, shutter & 0xFF), Sen(0x0441, (shutter >> 8) & 0xFF), Sen(0x0442, shutter >> 16)},
               Words(0x0500, 0x0600, frame), Words(0xEC05, 0xEC06, exposure), Words(0xEC30, 0xEC31, 782 * shutter),
               {Brd(0xEC24, 0)}, Words(0xEC0C, 0xEC25, 782 * 4676), {kBulk}});
  // clang-format on
}

// Streaming at full resolution and full bandwidth (line 782) at the precise
// rate `rate`, the transcript cleared.
void StreamingAt(CmosCamera& cam, uint32_t rate) {
  Streaming(cam, 0);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PRECISE_FRAMERATE, rate));
  cam.Clear();
}

TEST(Mtr3cmos20210kpb, StartUpTranscripts) {
  // clang-format off
  const sony::Rows run = {Sen(0x07B4, 0x00), Sen(0x07B5, 0x00), Sen(0x0C00, 0xC1), Sen(0x0200, 0x00), kBulk,
                          {'P', 0, 50},      Brd(0x0100, 0xFFFF), Brd(0xEE00, 1),   Brd(0xF200, 1),
                          Brd(0xFA00, 1),    Brd(0xF400, 4),    Brd(0xF600, 1)};
  // clang-format on
  {
    CmosCamera cam(kUsb3Row);
    ExpectStartUp(cam, Join({{Brd(0x0200, 0)}, ModeList(false), FullWindow(4496, 4496, 0, 0), run}), 0, false);
  }
  CmosCamera cam(kUsb3Row);
  ExpectStartUp(cam, Join({{Brd(0x0200, 0)}, ModeList(true), BinnedWindow(2240, 2240, 0, 0), run}), 1, false);
  // The mode lists' unknown rows were never sent: simulator only.
  EXPECT_TRUE(Group03SimulatorOnly("MTR3CMOS20210KPB"));
}

// The open polls 0xFF00 and reads no version word; the FPGA version is read
// from 0xFEFF when asked for. Capabilities: the boards' set with the FPGA
// byte's bit; no conversion gain, black level or thermometer; real time on
// the base register.
TEST(Mtr3cmos20210kpb, OpenCapabilitiesAndWhatItLacks) {
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  for (uint16_t reg : cam.Reads(0x0A, 2)) EXPECT_EQ(0xFF00, reg);
  cam.Clear();
  uint16_t version = 0;
  EXPECT_EQ(S_OK, cam.Dev().GetFpgaVersion(&version));
  const std::vector<uint16_t> reads = cam.Reads(0x0A, 2);
  ASSERT_FALSE(reads.empty());
  EXPECT_EQ(0xFEFF, reads.back());
  EXPECT_EQ(0x30020003u, cam.Dev().GetCaps() & 0x300FFFFFu);
  int16_t temperature = 0;
  EXPECT_EQ(E_NOTIMPL, cam.Dev().GetTemperature(&temperature));
  EXPECT_EQ(E_NOTIMPL, cam.Dev().SetCG(1));
  EXPECT_EQ(E_NOTIMPL, cam.Dev().SetBlackLevel(16));
  ExpectWrites(cam, {{"real time", [](Cam& d) { return d.SetRealtime(true); }, {Brd(0xB000, 1)}},
                     {"frame memory", [](Cam& d) { return d.SetRealtime(false); }, {Brd(0xB000, 0)}}});
}

// The line length from the bandwidth by row, mode and depth (odd made
// even), and the highest rate of the shortest frame: the window + 180
// lines at full resolution, 2380 binned. The board's pacing follows the
// line length, by link and depth.
TEST(Mtr3cmos20210kpb, LineLengthPacingAndMaximumRate) {
  // clang-format off
  const std::map<uint16_t, uint16_t> pacing = {{782, 500},    {1562, 500},    {2496, 2000},   {396, 500},
                                               {1200, 2000},  {7810, 6000},   {24960, 24000}, {12000, 24000},
                                               {0xFFFE, 24000}};
  // clang-format on
  ExpectLineRates(
      {
          {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 100, 782, 203},  // 742,500,000 / (4676 x 782)
          {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 50, 1562, 101},
          {kUsb3Row, 0, NX_PIXELFORMAT_RAW12, 100, 2496, 63},
          {kUsb3Row, 1, NX_PIXELFORMAT_RAW8, 100, 396, 787},  // 742,500,000 / (2380 x 396)
          {kUsb3Row, 1, NX_PIXELFORMAT_RAW12, 100, 1200, 259},
          {kUsb2Row, 0, NX_PIXELFORMAT_RAW8, 100, 7810, 20},
          {kUsb2Row, 0, NX_PIXELFORMAT_RAW12, 100, 24960, 6},
          {kUsb2Row, 1, NX_PIXELFORMAT_RAW12, 100, 12000, 25},
          {kUsb2Row, 0, NX_PIXELFORMAT_RAW12, 1, 0xFFFE, 2},  // the longest line
      },
      [&pacing](const CmosCamera& cam) {
        const uint16_t line = LastLineTime(cam);
        const auto p = pacing.find(line);
        EXPECT_NE(pacing.end(), p) << line;
        if (p != pacing.end()) ExpectEndsWith(SonyWrites(cam), {Brd(0x0700, line), Brd(0x1A00, p->second)});
        return line;
      });
}

// The lowest rate: the longest frame, 32764 lines, at the line length of
// full bandwidth, plus one.
TEST(Mtr3cmos20210kpb, MinimumRate) {
  {
    CmosCamera cam(kUsb3Row);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    EXPECT_EQ(19u, cam.Dev().GetMinFrameRate());  // base 1200 before any bandwidth
  }
  struct Case {
    uint16_t product;
    uint32_t rate;
  } cases[] = {{kUsb3Row, 30}, {kUsb2Row, 3}};
  for (const Case& c : cases) {
    CmosCamera cam(c.product);
    Streaming(cam, 0);
    EXPECT_EQ(c.rate, cam.Dev().GetMinFrameRate());
  }
}

// The exposure at the precise rate 100 and line 782: the frame 9494 lines
// (742,500,000 / 78,200); 10,000 us is 949 lines, shutter 8545; the I/O
// unit's exposure, shutter start and readout in line clocks.
TEST(Mtr3cmos20210kpb, ExposureTiming) {
  const auto rows = ExposureRows;
  const struct {
    const char* name;
    uint32_t rate, micros;
    sony::Rows rows;
  } cases[] = {
      {"within the frame", 100, 10000, rows(8545, 9494, 742118)},
      // 2 s: 189,898 lines; the frame stretched to them + 2 behind a 12-line shutter.
      {"longer than the frame", 100, 2000000, rows(12, 189900, 782 * 189888)},
      // The highest rate, 203: 4677 lines, made even.
      {"odd frame", 203, 1000, rows(4678 - 95, 4678, 782 * 95)},
      // The exposure past 32 bits of clocks keeps the register's largest value.
      {"longest", 100, 0xFFFFFFFF, rows(12, 407802204, 0xFFFFFFFF)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kUsb3Row);
    StreamingAt(cam, c.rate);
    EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(c.micros));
    ExpectRows(SonyWrites(cam), c.rows);
  }
}

// 0.1 dB steps in 0x0714/0x0715; a sequencer entry takes one more in
// 0xEC42 and 0xEC43.
TEST(Mtr3cmos20210kpb, GainCodes) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  const struct { uint16_t gain, code; } cases[] = {{100, 0}, {200, 60}, {1000, 200}, {10000, 400}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gain);
    const uint16_t next = c.code + 1;
    // clang-format off
    ExpectWrites(cam, {{"gain", [&c](Cam& d) { return d.SetExpoGain(c.gain); },
                        {Sen(0x0714, c.code & 0xFF), Sen(0x0715, (c.code >> 8) & 1), kBulk}},
                       {"sequencer", [&c](Cam& d) { return d.SetSequencerGain(2, c.gain); },
                        {Brd(0xEC52, 2), Brd(0xEC42, next), Brd(0xEC43, next), kBulk}}});
    // clang-format on
  }
}

// A sequencer entry's exposure: its I/O ticks in 48 bits, shutter and frame
// at the precise rate, neither raised to the shortest frame nor made even.
TEST(Mtr3cmos20210kpb, SequencerExposure) {
  const struct {
    uint32_t rate, micros;
    uint64_t ticks;
    uint32_t shutter, frame;
  } cases[] = {
      {100, 10000, 742500, 8545, 9494},
      {203, 1000, 74250, 4677 - 95, 4677},
      {100, 0xFFFFFFFF, 318901321653ull, 12, 407802204},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.micros);
    CmosCamera cam(kUsb3Row);
    StreamingAt(cam, c.rate);
    EXPECT_EQ(S_OK, cam.Dev().SetSequencerExpoTime(3, c.micros));
    const uint32_t start = 782 * c.shutter;
    // clang-format off
    ExpectRows(SonyWrites(cam),
               Join({{Brd(0xEC52, 3), Brd(0xEC44, static_cast<uint16_t>(c.ticks >> 32)),
                      Brd(0xEC45, static_cast<uint16_t>(c.ticks >> 16)), Brd(0xEC46, static_cast<uint16_t>(c.ticks)),
                      Brd(0xEC48, static_cast<uint16_t>(c.shutter))},
                     Words(0xEC49, 0xEC4A, c.frame), Words(0xEC40, 0xEC41, start), {kBulk}}));
    // clang-format on
  }
}

// Before any precise rate the frame the rate asks for is none (no division
// by a rate of 0): the exposure keeps the shortest frame, 4676 lines; a
// sequencer entry's frame is its exposure's lines + 2 behind a 12-line
// shutter.
TEST(Mtr3cmos20210kpb, WithoutARate) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ASSERT_EQ(0u, cam.Pl().preciseRate.load());
  ASSERT_EQ(S_OK, cam.Dev().SetBandwidth(100, false));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(10000));
  ExpectRows(SonyWrites(cam), ExposureRows(4676 - 949, 4676, 782 * 949));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetSequencerExpoTime(1, 10000));
  ExpectFromFirst(SonyWrites(cam), Join({{Brd(0xEC52, 1), {'U', 0, 0}, Brd(0xEC48, 12)}, Words(0xEC49, 0xEC4A, 951)}),
                  false);
}

// The frame memory follows the depth: 8 bits, 20,218,112 bytes a slot in 24
// slots; 12 bits, 40,432,128 in 11; then the packet layout.
TEST(Mtr3cmos20210kpb, FrameMemoryFollowsTheDepth) {
  CmosCamera cam(kUsb3Row);
  Streaming(cam, 0);
  // clang-format off
  const sony::Rows eight = {Brd(0xB600, 24), Brd(0xB800, 0x8100), Brd(0xBA00, 0x0134), Brd(0xBC00, 0x1800),
                            Brd(0xBE00, 0x1CEC), kBulk, Brd(0x5A00, 20), Brd(0x5C00, 19740), Brd(0x5E00, 0), kBulk};
  // clang-format on
  // clang-format off
  const sony::Rows twelve = {Brd(0xB600, 11), Brd(0xB800, 0xF200), Brd(0xBA00, 0x0268), Brd(0xBC00, 0x6600),
                             Brd(0xBE00, 0x1A82), kBulk, Brd(0x5A00, 36), Brd(0x5C00, 39480), Brd(0x5E00, 0), kBulk};
  // clang-format on
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetBandwidth(100, false));
  ExpectFromFirst(SonyWrites(cam), eight, false);
  // The camera object calls the depth switch with the format set.
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12));
  cam.Clear();
  cam.Dev().SetHighBitDepth(true);
  ExpectFromFirst(SonyWrites(cam), Join({{Brd(0x0200, 1)}, twelve, twelve, {Brd(0x0700, 2496), Brd(0x1A00, 2000)}}),
                  false);
  // In real time the board keeps no frames.
  cam.Clear();
  ASSERT_LE(0, Nerilux_put_RealTime(cam.handle, 1));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetBandwidth(100, false));
  ExpectFromFirst(SonyWrites(cam), {Brd(0xB600, 0)}, false);
}

// The region's horizontal offset counts from the right edge; at full
// resolution the sensor reads the rows, binned the board crops.
TEST(Mtr3cmos20210kpb, Regions) {
  ExpectWindowWrites(kUsb3Row, 0, RECT{0, 0, 2048, 1024}, Join({FullWindow(2048, 1024, 2448, 0)}));
  ExpectWindowWrites(kUsb3Row, 1, RECT{64, 32, 576, 288}, BinnedWindow(512, 256, 1664, 32));
  // The window then sets the shortest frame (1024 + 180 lines): the highest rate follows.
  CmosCamera cam(kUsb3Row);
  Streaming(cam, 0);
  const RECT r{0, 0, 2048, 1024};
  EXPECT_EQ(S_OK, cam.Dev().WriteRoi(&r));
  EXPECT_EQ(788u, cam.Dev().GetMaxFrameRate());  // 742,500,000 / (1204 x 782)

  ExpectNormalized(kUsb3Row, 0, RECT{10, 10, 50, 30}, RECT{0, 0, 128, 32});
  ExpectNormalized(kUsb3Row, 0, RECT{4400, 4480, 4490, 4496}, RECT{4368, 4464, 4496, 4496});
  ExpectNormalized(kUsb3Row, 0, RECT{0, 0, 0, 0}, RECT{0, 0, 4496, 4496});
  ExpectNormalized(kUsb3Row, 1, RECT{0, 0, 0, 0}, RECT{0, 0, 2240, 2240});
}

// The trigger gate: on, the frame counter stopped, the memory flushed, the
// gate 1; off, the memory flushed, the counter free, the gate 0.
sony::Rows GateOn() { return Join({{Brd(0x0100, 0)}, kFlush, {Brd(0xEC00, 1)}}); }
sony::Rows GateOff() { return Join({kFlush, {Brd(0x0100, 0xFFFF), Brd(0xEC00, 0)}}); }
const sony::Row kHold = {'Z', 0, 1}, kGo = {'Z', 0, 0};

// The mode switch with the stream held; video sends no exposure again.
TEST(Mtr3cmos20210kpb, TriggerModes) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  const sony::Rows end = Join({kFlush, {kGo, {'P', 0, 10}}});
  ExpectTriggerModeWrites(cam, 1, Join({{kHold, {'P', 0, 10}}, GateOn(), {Brd(0xEC01, 5)}, end}));
  cam.Dev().triggerParam = 1;
  ExpectTriggerModeWrites(cam, 2, Join({{kHold, {'P', 0, 10}}, GateOn(), {Brd(0xEC29, 1)}, end}));
  cam.Dev().triggerParam = 0;
  ExpectTriggerModeWrites(cam, 2, Join({{kHold, {'P', 0, 10}}, GateOn(), {Brd(0xEC29, 0)}, end}));
  ExpectTriggerModeWrites(cam, 0, Join({{kHold, {'P', 0, 10}}, GateOff(), {Brd(0xEC29, 0), Brd(0xEC50, 0)}, end}));
}

// A start's step: the gate and the source in trigger mode, free in video;
// then the stream.
TEST(Mtr3cmos20210kpb, StartStep) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ExpectWrites(cam, {{"video", [](Cam& d) { return d.StartStep(); }, Join({GateOff(), {Brd(0xEE00, 1)}})}});
  cam.Dev().triggerMode = 1;
  // clang-format off
  ExpectWrites(cam, {{"trigger", [](Cam& d) { return d.StartStep(); },
                      Join({GateOn(), {Brd(0xEC01, 5), Brd(0xEE00, 1)}})}});
  // clang-format on
}

// Trigger counts: a burst count, then the software pulse where software
// triggers are accepted (the exposure it sends again: below); 0xFFFF opens
// the gate; 0 re-arms it with the stream held.
TEST(Mtr3cmos20210kpb, TriggerCounts) {
  const sony::Rows pulse = {Brd(0xEC0A, 0), Brd(0xEC0A, 1), Brd(0xEC0A, 0), kBulk};
  // clang-format off
  ExpectTriggerCounts(kUsb3Row, {
      {"software burst", 1, -1, 4, Join({{Brd(0xEC03, 4)}, pulse})},
      {"input burst", 2, 0, 4, {Brd(0xEC03, 4)}},
      {"mixed burst", 3, 0, 2, Join({{Brd(0xEC03, 2)}, pulse})},
      {"free", 1, -1, 0xFFFF, GateOff()},
      {"re-arm", 1, -1, 0,
       Join({{kHold, {'P', 0, 10}}, GateOff(), {{'P', 0, 1}}, GateOn(), {{'P', 0, 1}}, kFlush, {kGo, {'P', 0, 10}}})},
  });
  // clang-format on
}

// The burst count through the I/O controls: 0 is refused and writes
// nothing; any other count is stored and the exposure sent again.
TEST(Mtr3cmos20210kpb, BurstCountSendsTheExposureAgain) {
  constexpr uint32_t kBurstCode = 18;  // I/O-control code of the burst count
  CmosCamera cam(kUsb3Row);
  StreamingAt(cam, 100);
  ASSERT_LE(0, Nerilux_put_ExpoTime(cam.handle, 10000));
  int32_t out = 0;
  cam.Clear();
  EXPECT_EQ(E_INVALIDARG, Nerilux_IoControl(cam.handle, 0, kBurstCode, 0, &out));
  EXPECT_TRUE(SonyWrites(cam).empty());
  cam.Clear();
  EXPECT_EQ(S_OK, Nerilux_IoControl(cam.handle, 0, kBurstCode, 5, &out));
  ExpectRows(SonyWrites(cam), Join({{Brd(0xEC03, 5)}, ExposureRows(8545, 9494, 742118), {{'U', 0, 0}, kBulk}}));
}

// Into a still: the counter stopped, the sensor in standby, the memory
// flushed, the still's mode and window, the sensor running, its line
// length and the highest rate of its timing for the exposure; the stored
// rate is kept for the way back.
TEST(Mtr3cmos20210kpb, StillSwitch) {
  CmosCamera cam(kUsb3Row);
  Streaming(cam, 0);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PRECISE_FRAMERATE, 100));
  cam.Clear();
  cam.Api()->SwitchStillResolution(1, 1, 0);
  const std::vector<StampedRow> rows = SonyWrites(cam);
  // clang-format off
  ExpectFromFirst(rows,
                  Join({{Brd(0x0100, 0), Brd(0x1000, 1)}, kFlush, ModeList(true), BinnedWindow(2240, 2240, 0, 0),
                        {Brd(0x1000, 0), {'U', 0, 0}, Brd(0x0700, 396), Brd(0x1A00, 500)},
                        // 742,500,000 / (787 x 396) = 2382 lines.
                        {{'U', 0, 0}}, Words(0x0500, 0x0600, 2382)}),
                  false);
  // clang-format on
  ExpectEndsWith(rows, {Brd(0x0100, 0xFFFF)});
  EXPECT_EQ(100u, cam.Pl().preciseRate.load());
  // Back to the preview at the stored rate: 9494 lines at line 782.
  cam.Clear();
  cam.Api()->SwitchStillResolution(1, 0, 0);
  // clang-format off
  ExpectFromFirst(SonyWrites(cam),
                  Join({{Brd(0x0100, 0), Brd(0x1000, 1)}, kFlush, ModeList(false), FullWindow(4496, 4496, 0, 0),
                        {Brd(0x1000, 0), {'U', 0, 0}, Brd(0x0700, 782), Brd(0x1A00, 500)},
                        {{'U', 0, 0}}, Words(0x0500, 0x0600, 9494)}),
                  false);
  // clang-format on
}

TEST(Mtr3cmos20210kpb, Stop) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ExpectStop(cam, {Brd(0x0100, 0), Brd(0x1000, 2)});
}

}  // namespace mtr3cmos20210kpb_test
}  // namespace vantrel::test
