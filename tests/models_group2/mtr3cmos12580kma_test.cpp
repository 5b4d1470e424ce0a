// MTR3CMOS12580KMA on a simulated board: its writes against its
// documentation's: the bring-up at 8 and 12 bits, the window in full and
// binned readout, exposure lines and frame length, the analog and digital
// gain codes, line lengths and rate bounds, the trigger switch and counts,
// the sequencer, stills, stop and open.
#include "support/group2_camera.h"

namespace vantrel::test {
namespace mtr3cmos12580kma_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x158A, kUsb2Row = 0x158B;

// Sensor register `reg` (page in the high byte) = `value`, as the board's
// bridge takes it.
sony::Row Sen(uint16_t reg, uint8_t value) {
  return {'B', static_cast<uint16_t>(0x1000 | reg >> 8), static_cast<uint16_t>((reg & 0xFF) << 8 | value)};
}

const sony::Rows kFlush = {{'B', 0xB200, 1}, {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 30}, {'B', 0xB200, 0}, {'P', 0, 1}};

// The register map as far as it is known, then the three single writes.
// clang-format off
const sony::Rows kMap = {Sen(0x0000, 0x00), Sen(0x0001, 0x00), Sen(0x0002, 0x00), Sen(0x0003, 0x03),
                         Sen(0x0004, 0x00), Sen(0x0005, 0x08), Sen(0x0A11, 0x00), Sen(0x0A12, 0x00),
                         Sen(0x0A13, 0x3A), {'K', 0, 0},      Sen(0x00AB, 0x00), Sen(0x00A7, 0x01),
                         Sen(0x00A9, 0x1E), {'P', 0, 10}};
// clang-format on
// clang-format off
const sony::Rows kEightBit = {Sen(0x003D, 0x0F), Sen(0x0042, 0xFA), Sen(0x0043, 0x00), Sen(0x0047, 0x28),
                              Sen(0x0201, 0x00), Sen(0x0431, 0x6E), Sen(0x0433, 0x5B), Sen(0x0434, 0x4F),
                              Sen(0x0442, 0x24), Sen(0x0449, 0x21), Sen(0x044A, 0x0E), Sen(0x0900, 0xF0),
                              Sen(0x0903, 0x10), Sen(0x0907, 0x20), Sen(0x0909, 0x20), Sen(0x090F, 0x08),
                              Sen(0x0910, 0x37), Sen(0x0A00, 0xF0), Sen(0x0A03, 0x10), Sen(0x0A07, 0x20),
                              Sen(0x0A09, 0x20), Sen(0x0A0F, 0x08), Sen(0x0A10, 0x37), {'K', 0, 0}};
// clang-format on
const sony::Rows kStartPairs = {
    {'P', 0, 10}, Sen(0x0000, 0x01), {'P', 0, 10}, Sen(0x0501, 0x01), {'P', 0, 90}, Sen(0x0205, 0x01),
    {'P', 0, 2},  Sen(0x0224, 0x14), {'P', 0, 2},  Sen(0x0223, 0xF8), {'P', 0, 2},  Sen(0x0223, 0xF9),
    {'P', 0, 2},  Sen(0x0223, 0xFF), {'P', 0, 2},  Sen(0x0224, 0x34), {'P', 0, 2},  Sen(0x0223, 0xFB),
    {'P', 0, 2},  Sen(0x0000, 0x03), {'P', 0, 10}};

// The whole window of a readout mode: 4096 x 3072, or 2048 x 1536 binned,
// both 4096 x 3072 on the sensor.
// clang-format off
const sony::Rows kWholeWindow = {Sen(0x0700, 0x10), Sen(0x001D, 8),    Sen(0x001E, 0),    Sen(0x001F, 0x0C), Sen(0x0020, 0x0C),
          Sen(0x0001, 0x01), Sen(0x0701, 0x86), Sen(0x0702, 0x00), Sen(0x0711, 0x00), Sen(0x0712, 0x10),
          Sen(0x0001, 0x00), {'B', 0x0800, 1024}, {'B', 0x0900, 3072}, {'B', 0x0A00, 1}, {'B', 0x0B00, 0},
          {'K', 0, 0}};
// clang-format on

// The frame memory: slot bytes B, slot count N, N x B, packet words t.
sony::Rows FrameMemory(uint32_t bytes, uint16_t slots, uint32_t words) {
  const uint32_t all = uint32_t{slots} * bytes;
  return {{'B', 0xB600, slots},
          {'B', 0xB800, static_cast<uint16_t>(bytes & 0xFFF8)},
          {'B', 0xBA00, static_cast<uint16_t>(bytes >> 16)},
          {'B', 0xBC00, static_cast<uint16_t>(all & 0xFFFF)},
          {'B', 0xBE00, static_cast<uint16_t>(all >> 16)},
          {'K', 0, 0},
          {'B', 0x5A00, static_cast<uint16_t>((words % 64) << 8)},
          {'B', 0x5C00, static_cast<uint16_t>(words / 64)},
          {'B', 0x5E00, static_cast<uint16_t>(words / 64 >> 16)}};
}
// 4096 x 3072 at 8 bits: 12,587,008 bytes a slot, 39 slots.
const sony::Rows kFullFrameMemory = FrameMemory(12587008, 39, 4096 * 3072 / 16 + 4);

TEST(Mtr3cmos12580kma, StartUpTranscript) {
  // clang-format off
  const sony::Rows tail = Join({{{'B', 0x0400, 0}}, kWholeWindow, kFullFrameMemory, kFlush,
                                {{'P', 0, 25}, {'B', 0xEE00, 1}}});
  // clang-format on
  {
    SCOPED_TRACE("8 bits");
    CmosCamera cam(kUsb3Row);
    OpenedAt(cam, 0, NX_PIXELFORMAT_RAW8);
    ExpectStartUp(cam, Join({{{'B', 0x0100, 0}, {'B', 0x0200, 0}, {'P', 0, 10}}, kMap, kEightBit, kStartPairs, tail}),
                  0, false);
  }
  {
    SCOPED_TRACE("12 bits: no 8-bit list, the deeper slots");
    CmosCamera cam(kUsb2Row);
    OpenedAt(cam, 0, NX_PIXELFORMAT_RAW12);
    // clang-format off
    const sony::Rows deepTail = Join({{{'B', 0x0400, 0}}, kWholeWindow,
                                      FrameMemory(25169920, 19, 4096 * 3072 / 8 + 4), kFlush,
                                      {{'P', 0, 25}, {'B', 0xEE00, 1}}});
    // clang-format on
    ExpectStartUp(cam, Join({{{'B', 0x0100, 0}, {'B', 0x0200, 1}, {'P', 0, 10}}, kMap, kStartPairs, deepTail}), 0,
                  false);
  }
}

// The window `rect` written at 8 bits on a camera started at `res`: the
// writes begin with `rows`.
void ExpectWindow(uint32_t res, const RECT& rect, const sony::Rows& rows) {
  ExpectWindowWrites(kUsb3Row, res, rect, rows, NX_PIXELFORMAT_RAW8);
}

// The binned mode doubles the window on the sensor and the board's crop;
// a region's corner moves by the sensor's margins (8 rows, 134 columns).
TEST(Mtr3cmos12580kma, Windows) {
  ExpectWindow(1, RECT{0, 0, 0, 0},
               Join({kWholeWindow, FrameMemory(2048 * 1536 + 4096, 161, 2048 * 1536 / 16 + 4), kFlush}));
  // clang-format off
  ExpectWindow(1, RECT{16, 4, 272, 36},
                     Join({{Sen(0x0700, 0x10), Sen(0x001D, 16), Sen(0x001E, 0), Sen(0x001F, 76), Sen(0x0020, 0),
                            Sen(0x0001, 0x01), Sen(0x0701, 166), Sen(0x0702, 0), Sen(0x0711, 0x00),
                            Sen(0x0712, 0x02), Sen(0x0001, 0x00), {'B', 0x0800, 128}, {'B', 0x0900, 64},
                            {'B', 0x0A00, 1}, {'B', 0x0B00, 0}, {'K', 0, 0}},
                           FrameMemory(256 * 32 + 4096, 41665, 256 * 32 / 16 + 4), kFlush,
                           // Then the line length again for the new window.
                           {{'B', 0x0100, 0}}}));
  // clang-format on
  // clang-format off
  ExpectWindow(0, RECT{4000, 3000, 4096, 3072},
                     {Sen(0x0700, 0x10), Sen(0x001D, (3000 + 8) & 0xFF), Sen(0x001E, (3000 + 8) >> 8),
                      Sen(0x001F, 84), Sen(0x0020, 0), Sen(0x0001, 0x01), Sen(0x0701, (4000 + 134) & 0xFF),
                      Sen(0x0702, (4000 + 134) >> 8), Sen(0x0711, 96), Sen(0x0712, 0), Sen(0x0001, 0x00),
                      {'B', 0x0800, 24}, {'B', 0x0900, 72}});
  // clang-format on
}

TEST(Mtr3cmos12580kma, RoiNormalisation) {
  ExpectNormalized(kUsb3Row, 0, {0, 0, 100, 20}, {0, 0, 256, 32});
  ExpectNormalized(kUsb3Row, 0, {4090, 3070, 4096, 3072}, {3840, 3040, 4096, 3072});
  ExpectNormalized(kUsb3Row, 1, {0, 0, 0, 0}, {0, 0, 2048, 1536});
}

// Exposure lines (three bytes), frame lines from the precise rate (two
// bytes) and the board's exposure in 50 MHz ticks.
sony::Rows Exposure(uint32_t lines, uint32_t frame, uint32_t ticks) {
  return {Sen(0x0008, 0x01),
          Sen(0x000B, static_cast<uint8_t>(lines >> 16)),
          Sen(0x000A, static_cast<uint8_t>(lines >> 8)),
          Sen(0x0009, static_cast<uint8_t>(lines)),
          Sen(0x0014, static_cast<uint8_t>(frame)),
          Sen(0x0015, static_cast<uint8_t>(frame >> 8)),
          {'B', 0xEC06, static_cast<uint16_t>(ticks >> 16)},
          {'B', 0xEC10, static_cast<uint16_t>(ticks & 0xFFFF)},
          {'K', 0, 0}};
}

TEST(Mtr3cmos12580kma, ExposureLinesAndFrame) {
  const struct {
    const char* name;
    int32_t format;
    uint32_t percent;  // 50 % at 8 bits: line 1020 (20.4 us); 100 % at 12 bits: 1100 (22 us)
    uint32_t rate, micros;
    sony::Rows rows;
  } cases[] = {
      {"8 bits, 2 ms at 30 fps", NX_PIXELFORMAT_RAW8, 50, 300, 2000, Exposure(94, 1612, 96400)},
      {"12 bits, offset 50 us", NX_PIXELFORMAT_RAW12, 100, 300, 2000, Exposure(88, 1504, 97500)},
      {"longest: 24-bit lines, ticks past 16 bits", NX_PIXELFORMAT_RAW8, 50, 300, 15000000,
       Exposure(735290, 1612, 749996400)},
      {"below the offset: none, not a wrapped count", NX_PIXELFORMAT_RAW8, 50, 300, 60, Exposure(0, 1612, 0)},
      {"no precise rate yet: no frame lines", NX_PIXELFORMAT_RAW8, 50, 0, 2000, Exposure(94, 0, 96400)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kUsb3Row);
    Started(cam, 0);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, c.format));
    cam.Dev().SetBandwidth(c.percent, false);
    cam.Pl().preciseRate = c.rate;
    ExpectWrites(cam, {{"exposure", [&c](Cam& d) { return d.SetExpoTime(c.micros); }, c.rows}});
  }
}

// The analog code in the held register 0x00AE; at 12 bits two sensor
// settings switch at code 53; at 8 bits from 300 % a digital stage.
TEST(Mtr3cmos12580kma, GainCodes) {
  const auto analog = [](uint8_t code) {
    return sony::Rows{Sen(0x0001, 0x01), Sen(0x00AE, code), Sen(0x0001, 0x00), {'K', 0, 0}};
  };
  const auto digital = [](uint8_t stage) {
    return sony::Rows{Sen(0x0001, 0x01), Sen(0x0A04, stage), Sen(0x0904, stage), Sen(0x0001, 0x00)};
  };
  const auto deep = [](bool high) {
    return sony::Rows{Sen(0x0434, high ? 0x4D : 0x46), Sen(0x006B, high ? 0x85 : 0xBE)};
  };
  const struct {
    const char* name;
    int32_t format;
    uint16_t gain;
    sony::Rows rows;
  } cases[] = {
      {"8 bits, unity", NX_PIXELFORMAT_RAW8, 100, analog(18)},
      {"8 bits, 200 %", NX_PIXELFORMAT_RAW8, 200, analog(33)},
      {"8 bits, 299 %: clamped, no stage", NX_PIXELFORMAT_RAW8, 299, analog(34)},
      {"8 bits, 300 %: first stage", NX_PIXELFORMAT_RAW8, 300, Join({digital(0x08), analog(34)})},
      {"8 bits, 400 %: second stage", NX_PIXELFORMAT_RAW8, 400, Join({digital(0x10), analog(34)})},
      {"8 bits, 799 %", NX_PIXELFORMAT_RAW8, 799, Join({digital(0x1F), analog(34)})},
      {"8 bits, 1219 %: third stage", NX_PIXELFORMAT_RAW8, 1219, Join({digital(0x28), analog(34)})},
      {"12 bits, unity", NX_PIXELFORMAT_RAW12, 100, Join({deep(false), analog(21)})},
      {"12 bits, code 52", NX_PIXELFORMAT_RAW12, 699, Join({deep(false), analog(52)})},
      {"12 bits, code 53", NX_PIXELFORMAT_RAW12, 700, Join({deep(true), analog(53)})},
      {"12 bits, 1219 %: clamped to 57", NX_PIXELFORMAT_RAW12, 1219, Join({deep(true), analog(57)})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kUsb3Row);
    Started(cam, 0);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, c.format));
    ExpectWrites(cam, {{"gain", [&c](Cam& d) { return d.SetExpoGain(c.gain); }, c.rows}});
  }
}

// The line length from the bandwidth (bases 510 at 8 bits, 1100 and 1024
// binned at 12 bits, the link not counting), and the rate bounds it gives.
TEST(Mtr3cmos12580kma, LineLengthsAndRates) {
  const struct {
    uint16_t product;
    uint32_t res;
    int32_t format;
    uint32_t percent;
    uint16_t line;
    uint32_t maxRate, minRate;
  } cases[] = {
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 100, 510, 313, 15},
      {kUsb2Row, 1, NX_PIXELFORMAT_RAW8, 100, 510, 313, 15},
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW12, 100, 1100, 145, 7},
      {kUsb3Row, 1, NX_PIXELFORMAT_RAW12, 100, 1024, 156, 8},
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 30, 1700, 93, 5},
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW12, 1, 0xFFFE, 2, 1},  // 110,000 clamped to 16 bits
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.line);
    CmosCamera cam(c.product);
    Started(cam, c.res);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, c.format));
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetBandwidth(c.percent, false));
    size_t at = 0;
    ExpectRows(SonyWrites(cam), {{'B', 0x0100, 0}}, &at);
    while (at < SonyWrites(cam).size() && SonyWrites(cam)[at].row.reg != 0x1000) ++at;
    // clang-format off
    ExpectRows(SonyWrites(cam),
               {Sen(0x0042, static_cast<uint8_t>(c.line)), Sen(0x0043, static_cast<uint8_t>(c.line >> 8)),
                {'K', 0, 0}, {'B', 0x0100, 0xFFFF}},
               &at);
    // clang-format on
    EXPECT_EQ(c.maxRate, cam.Dev().GetMaxFrameRate());
    EXPECT_EQ(c.minRate, cam.Dev().GetMinFrameRate());
  }
}

// The sensor's trigger programs, sent as one list with the board's frame
// counter stopped and freed around a pause.
sony::Rows SensorTrigger(bool on) {
  // clang-format off
  return {Sen(0x0000, 0x01), Sen(0x0010, on ? 0x01 : 0xFF), Sen(0x0011, on ? 0x00 : 0xFF),
          Sen(0x0003, on ? 0x02 : 0x03), Sen(0x0000, 0x03), {'B', 0x0100, 0},
          {'B', 0x0100, 0xFFFF}, {'K', 0, 0},        {'B', 0xEC00, static_cast<uint16_t>(on ? 1 : 0)}};
  // clang-format on
}

// Software, then external (the sensor already waits: no program), then
// video again.
TEST(Mtr3cmos12580kma, TriggerModeSwitch) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  // clang-format off
  ExpectTriggerModeWrites(cam, 1, Join({{{'Z', 0, 1}, {'P', 0, 10}}, SensorTrigger(true), {{'U', 0, 0}}, kFlush,
                                        {{'P', 0, 10}, {'Z', 0, 0}}}));
  // clang-format on
  // clang-format off
  ExpectTriggerModeWrites(cam, 2, Join({{{'Z', 0, 1}, {'P', 0, 10}, {'B', 0xEC00, 1}, {'B', 0xEC29, 0},
                                         {'U', 0, 0}},
                                        kFlush, {{'P', 0, 10}, {'Z', 0, 0}}}));
  // clang-format on
  // clang-format off
  ExpectTriggerModeWrites(cam, 0, Join({{{'Z', 0, 1}, {'P', 0, 10}}, kFlush,
                                        {{'B', 0xEC29, 0}, {'B', 0xEC50, 0}, {'U', 0, 0}}, SensorTrigger(false),
                                        {{'Z', 0, 0}}}));
  // clang-format on
}

// The register pairs of request 0xDA.
std::vector<std::pair<uint16_t, uint16_t>> PairWrites(const CmosCamera& cam) {
  std::vector<std::pair<uint16_t, uint16_t>> pairs;
  for (const VsimRecord& r : cam.Records())
    if (r.kind == VSIM_RECORD_REGISTER && r.request == 0xDA) pairs.emplace_back(r.index, r.value);
  return pairs;
}
using Pairs = std::vector<std::pair<uint16_t, uint16_t>>;

TEST(Mtr3cmos12580kma, TriggerCounts) {
  const sony::Rows pulse = {{'B', 0xEC0A, 0}, {'B', 0xEC0A, 1}, {'B', 0xEC0A, 0}, {'K', 0, 0}};
  // Source -1: the software source it starts with.
  // clang-format off
  ExpectTriggerCounts(kUsb3Row, {
      {"free running, software source", 1, -1, 0xFFFF, Join({{{'B', 0xEC03, 0xFFFF}}, pulse})},
      {"free running, input 0", 2, 0, 0xFFFF, {{'B', 0xEC03, 0xFFFF}}},
      {"re-armed", 1, -1, 0,
       Join({{{'Z', 0, 1}, {'P', 0, 10}}, SensorTrigger(false), {{'B', 0xEC03, 1}, {'P', 0, 1}},
             SensorTrigger(true), {{'U', 0, 0}}, kFlush, {{'Z', 0, 0}, {'P', 0, 10}}})},
      {"burst, input 0", 2, 0, 3, {{'B', 0xEC03, 3}}},
  });
  // clang-format on
  // A burst released at once goes as register pairs.
  const struct {
    const char* name;
    int32_t mode, source;
    Pairs pairs;
  } bursts[] = {
      {"software source", 1, -1, {{0xEC0A, 0}, {0xEC0A, 1}, {0xEC0A, 0}}},
      {"input 0 with software", 3, 0, {{0xEC0A, 0}, {0xEC0A, 1}, {0xEC0A, 0}}},
      {"input 0", 2, 0, {}},
  };
  for (const auto& b : bursts) {
    SCOPED_TRACE(b.name);
    CmosCamera cam(kUsb3Row);
    Started(cam, 0);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, b.mode));
    int32_t out = 0;
    if (b.source >= 0) {
      ASSERT_EQ(S_OK, Nerilux_IoControl(cam.handle, 0, 14, b.source, &out));
    }
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().Trigger(5));
    EXPECT_EQ(b.pairs, PairWrites(cam));
  }
}

// Sequencer entries: exposure ticks as register pairs after the depth's
// offset; gain codes with the 8-bit digital stage in 0xEC42.
TEST(Mtr3cmos12580kma, Sequencer) {
  CmosCamera cam(kUsb3Row);
  OpenedAt(cam, 0, NX_PIXELFORMAT_RAW8);
  Started(cam, 0);
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetSequencerExpoTime(1, 2000));
  EXPECT_EQ((Pairs{{0xEC52, 1}, {0xEC44, 1}, {0xEC46, 96400 & 0xFFFF}}), PairWrites(cam));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetSequencerExpoTime(2, 10));  // below the offset: none
  EXPECT_EQ((Pairs{{0xEC52, 2}, {0xEC44, 0}, {0xEC46, 0}}), PairWrites(cam));
  // clang-format off
  ExpectWrites(cam, {
      {"gain 1219 %", [](Cam& d) { return d.SetSequencerGain(3, 1219); }, {{'B', 0xEC42, 0x28}, {'B', 0xEC43, 34}}},
      {"gain 200 %", [](Cam& d) { return d.SetSequencerGain(3, 200); }, {{'B', 0xEC43, 33}}},
      {"sequencer on", [](Cam& d) { return d.SetSequencerMode(1); }, {{'B', 0xEC50, 1}}},
  });
  // clang-format on
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12));
  // clang-format off
  ExpectWrites(cam, {{"12 bits, gain 1219 %", [](Cam& d) { return d.SetSequencerGain(3, 1219); },
                      {{'B', 0xEC43, 57}}}});
  // clang-format on
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetSequencerExpoTime(1, 2000));
  EXPECT_EQ((Pairs{{0xEC52, 1}, {0xEC44, 1}, {0xEC46, 97500 & 0xFFFF}}), PairWrites(cam));
}

// The start step in trigger mode: the sensor switched off and on, a dummy
// exposure of 80 us released with a burst count of 0 (the board waits 20 ms
// after it) and flushed, then the stored count and source.
TEST(Mtr3cmos12580kma, TriggerStartStep) {
  CmosCamera cam(kUsb3Row);
  OpenedAt(cam, 0, NX_PIXELFORMAT_RAW8);
  Started(cam, 0);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 2));
  ASSERT_EQ(S_OK, cam.Dev().Trigger(4));
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Dev().StartStep());
  // clang-format off
  ExpectRows(SonyWrites(cam),
             Join({SensorTrigger(false), {{'P', 0, 10}}, SensorTrigger(true),
                   {{'B', 0xEC01, 5},
                    // 80 us at 8 bits: no lines, 400 ticks.
                    Sen(0x0008, 0x01), {'U', 0, 0}, {'B', 0xEC10, 400}, {'K', 0, 0},
                    {'B', 0xEC03, 0}, {'B', 0xEC0A, 0}, {'B', 0xEC0A, 1}, {'B', 0xEC0A, 0}, {'K', 0, 0},
                    {'B', 0xEC03, 4}, {'U', 0, 0}, {'B', 0xEC01, 5}},
                   kFlush}));
  // clang-format on
}

// A new sample width programs the sensor again, its trigger registers as
// the mode wants them, with the frame memory held.
TEST(Mtr3cmos12580kma, SampleWidthSwitch) {
  CmosCamera cam(kUsb3Row);
  OpenedAt(cam, 0, NX_PIXELFORMAT_RAW8);
  Started(cam, 0);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 1));
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12));
  cam.Clear();
  cam.Dev().SetHighBitDepth(true);
  const auto rows = SonyWrites(cam);
  // clang-format off
  ExpectFromFirst(rows,
                  Join({{{'B', 0x0100, 0}, {'B', 0xB200, 1}, {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 1},
                         {'B', 0x0200, 1}, {'P', 0, 50}},
                        kMap, kStartPairs,
                        {Sen(0x0010, 0x01), Sen(0x0011, 0x00), Sen(0x0003, 0x02), {'K', 0, 0}, {'B', 0x0100, 0}}}),
                  false);
  // clang-format on
  ExpectEndsWith(rows, {{'K', 0, 0}, {'B', 0x0100, 0xFFFF}, {'B', 0x0100, 0xFFFF}, {'B', 0xB200, 0}});
}

// A still switches the readout mode and its window, and back.
TEST(Mtr3cmos12580kma, StillResolutionAndStop) {
  CmosCamera cam(kUsb3Row);
  OpenedAt(cam, 0, NX_PIXELFORMAT_RAW8);
  Started(cam, 0);
  ASSERT_EQ(S_OK, cam.Api()->SwitchStillResolution(1, 1, 0));
  ExpectFromFirst(SonyWrites(cam), Join({{{'B', 0x0400, 1}}, kWholeWindow}), false);
  EXPECT_EQ(1u, cam.Pl().resolution);
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->SwitchStillResolution(1, 0, 0));
  ExpectFromFirst(SonyWrites(cam), Join({{{'B', 0x0400, 0}}, kWholeWindow, kFullFrameMemory}), false);
  EXPECT_EQ(0u, cam.Pl().resolution);
  ExpectStop(cam, {{'B', 0x1000, 0x0000}, {'P', 0, 10}});
}

TEST(Mtr3cmos12580kma, OpenReadsChipThenVersion) {
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  uint16_t version = 0;
  ASSERT_EQ(S_OK, cam.Dev().bReadReg(0xFE00, &version));
  ExpectOpenReads(cam, 0xFF00, 0xFE00, version);
  EXPECT_EQ(0x30000043u, cam.Dev().GetCaps() & ~0x30000u);
}

}  // namespace mtr3cmos12580kma_test
}  // namespace vantrel::test
