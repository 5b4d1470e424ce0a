// MTR3CMOS01310KMA on a simulated board: its writes against its
// documentation's: the bring-up, the exposure with the board's timing in
// 50 MHz ticks, the window and frame memory, gain codes, the trigger gate,
// the sequencer, temperature and the rate bounds.
#include "support/group2_camera.h"

namespace vantrel::test {
namespace mtr3cmos01310kma_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x155C, kUsb2Row = 0x155D;

// A sensor register as the board reaches it.
constexpr uint16_t Sen(uint16_t reg) { return static_cast<uint16_t>(0x1000 + reg); }

// The full 1280 x 1024 window at 8 bits, speed 3 on the fast link.
// clang-format off
const sony::Rows kFullWindow = {{'B', 0x0B00, 12},   {'B', 0x0900, 1024},   {'B', 0x0A00, 4},
                                {'B', 0x0800, 320},  {'B', Sen(0x016), 18}, {'B', Sen(0x017), 0x2020},
                                {'B', Sen(0x018), 32}, {'K', 0, 0}};
// clang-format on
// clang-format off
const sony::Rows kFullFrameMemory = {{'B', 0xB600, 388},   {'B', 0xB800, 0x1000}, {'B', 0xBA00, 0x14},
                                     {'B', 0xBC00, 0x4000}, {'B', 0xBE00, 0x1E68}, {'K', 0, 0},
                                     {'B', 0x5A00, 0x0400}, {'B', 0x5C00, 1280},   {'B', 0x5E00, 0}};
// clang-format on

TEST(Mtr3cmos01310kma, StartUpTranscript) {
  // clang-format off
  const sony::Rows expected = Join({
      {{'B', 0x0400, 0},
       // The sensor map as far as it is known: only its first rows and its
       // last (0) are sent.
       {'B', Sen(0x000), 0x10}, {'B', Sen(0x001), 0xB0}, {'B', Sen(0x002), 0x0E}, {'B', Sen(0x003), 0xFF},
       {'B', Sen(0x004), 0x07}, {'B', Sen(0x1FF), 0}, {'K', 0, 0},
       {'B', 0x11D5, 31}, {'P', 0, 150}, {'B', 0x11D7, 32}, {'P', 0, 150}, {'B', 0x11D5, 159}, {'P', 0, 150},
       {'B', 0x11C2, 15}, {'P', 0, 150},
       {'B', 0x0200, 0}},
      kFullWindow, kFullFrameMemory,
      {{'B', 0x0700, 1580}, {'U', 0, 0}, {'B', Sen(0x000), 0x12}, {'B', Sen(0x000), 0x10},
       {'B', 0x0C00, 0}, {'P', 0, 5}, {'B', 0x0F00, 0},
       {'B', 0x11CC, 1}, {'B', 0x11CD, 4}, {'B', 0x11CE, 6}, {'B', 0x11CF, 30}, {'B', 0x11D0, 14},
       {'B', 0x11D1, 0}, {'B', 0x11D2, 7}, {'B', 0x11D3, 3}, {'B', 0x11D4, 57}, {'P', 0, 3}, {'B', 0x1000, 16},
       {'P', 0, 10}, {'B', 0x1F04, 1}, {'B', 0x0100, 0xFFFF}, {'B', 0xEE00, 1}, {'P', 0, 30}, {'B', 0x1C00, 0},
       {'B', 0x1B00, 1}},
  });
  // clang-format on
  CmosCamera cam(kUsb3Row);
  ExpectStartUp(cam, expected, 0, false);
  // The readout mode and its companion go as one pair request.
  std::vector<std::pair<uint16_t, uint16_t>> pairs;
  for (const VsimRecord& r : cam.Records())
    if (r.kind == VSIM_RECORD_REGISTER && r.request == 0xDA) pairs.emplace_back(r.index, r.value);
  EXPECT_EQ((std::vector<std::pair<uint16_t, uint16_t>>{{0x0D00, 0}, {0x0E00, 0}}), pairs);
}

// The exposure list: the shutter pre-set, the frame, the shutter bytes, the
// exposure in 50 MHz ticks, the shutter's clocks and those of 1055 lines.
sony::Rows Exposure(uint32_t frame, uint32_t shutter, uint64_t ticks, uint32_t line) {
  const auto w = [](uint64_t v) { return static_cast<uint16_t>(v & 0xFFFF); };
  const uint64_t shutterClocks = uint64_t{line} * shutter, minClocks = uint64_t{line} * 1055;
  // clang-format off
  return {{'B', Sen(0x00B), 30},   {'B', Sen(0x00C), 0},  {'B', Sen(0x00D), 0},  {'B', Sen(0x00E), 0},
          {'B', 0x0500, w(frame >> 16)}, {'B', 0x0600, w(frame)},
          {'B', Sen(0x00B), w(shutter & 0xFF)}, {'B', Sen(0x00C), w((shutter >> 8) & 0xFF)},
          {'B', Sen(0x00D), w((shutter >> 16) & 0xFF)}, {'B', Sen(0x00E), w((shutter >> 24) & 0x0F)},
          {'B', 0xEC05, w(ticks >> 32)}, {'B', 0xEC06, w(ticks >> 16)}, {'B', 0xEC10, w(ticks)},
          {'B', 0xEC30, w(shutterClocks >> 16)}, {'B', 0xEC31, w(shutterClocks)},
          {'B', 0xEC24, w(minClocks >> 32)}, {'B', 0xEC0C, w(minClocks >> 16)}, {'B', 0xEC25, w(minClocks)},
          {'K', 0, 0}};
  // clang-format on
}

// Speed 0 (line 4740) at full height: frame base 1055 lines.
TEST(Mtr3cmos01310kma, ExposureAndBoardTiming) {
  const struct {
    const char* name;
    uint32_t micros;
    sony::Rows rows;
  } cases[] = {
      {"10 ms: 105 lines", 10000, Exposure(1055, 950, 500000, 4740)},
      {"1 s: past the frame", 1000000, Exposure(10551, 0, 50000000, 4740)},
      {"shortest: 2 lines, frame 3 past the shutter", 63, Exposure(1056, 1053, 3150, 4740)},
      {"longest: ticks past 32 bits' half", 60000000, Exposure(632913, 0, 3000000000ull, 4740)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kUsb3Row);
    Started(cam, 0);
    ASSERT_EQ(S_OK, Nerilux_put_Speed(cam.handle, 0));
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(c.micros));
    ExpectRows(SonyWrites(cam), c.rows);
  }
}

// The frame base is the window's rows rounded up to 3k + 1, plus 30.
TEST(Mtr3cmos01310kma, FrameBaseFollowsTheWindowRows) {
  const struct {
    uint16_t rows;
    uint32_t frame;
  } cases[] = {{1024, 1055}, {1023, 1055}, {1022, 1055}, {1021, 1052}, {512, 545}};
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows);
    const RECT window{0, 0, 1280, c.rows};
    cam.Dev().WriteRoi(&window);
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Dev().SetExpoTime(63));
    size_t at = 4;
    ExpectRows(SonyWrites(cam), {{'B', 0x0500, 0}, {'B', 0x0600, static_cast<uint16_t>(c.frame + 1)}}, &at);
  }
}

TEST(Mtr3cmos01310kma, GainCodes) {
  const struct {
    const char* name;
    int32_t cg;
    int32_t lowNoise;
    uint16_t gain;
    uint16_t a, b;
  } cases[] = {
      {"100", 0, 0, 100, 4, 2},       {"150", 0, 0, 150, 4, 4},
      {"400", 0, 0, 400, 14, 14},     {"1600", 0, 0, 1600, 62, 15},
      {"below 50 %", 0, 0, 10, 4, 2},  // no wrap to a huge code
      {"HDR", 2, 0, 400, 62, 4},      {"HDR with low noise", 2, 1, 400, 14, 14},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kUsb3Row);
    Started(cam, 0);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_CG, c.cg));
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_LOW_NOISE, c.lowNoise));
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetExpoGain(c.gain));
    ExpectRows(SonyWrites(cam), {{'B', Sen(0x11F), c.a}, {'B', Sen(0x120), c.b}, {'K', 0, 0}});
  }
}

// Line lengths by link, readout and depth; the highest rate follows the
// line, the lowest is fixed.
TEST(Mtr3cmos01310kma, LineLengthsAndRates) {
  const struct {
    uint16_t product;
    uint32_t res;
    int32_t format;
    int32_t lowNoise;
    uint16_t speed;
    uint32_t line, maxRate;
  } cases[] = {
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 0, 0, 4740, 95},   {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 0, 3, 1580, 287},
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 1, 3, 1896, 239},  {kUsb2Row, 1, NX_PIXELFORMAT_RAW8, 0, 3, 1580, 287},
      {kUsb2Row, 0, NX_PIXELFORMAT_RAW16, 0, 0, 15800, 28}, {kUsb2Row, 0, NX_PIXELFORMAT_RAW8, 0, 2, 2634, 172},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    CmosCamera cam(c.product);
    Started(cam, c.res);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, c.format));
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_LOW_NOISE, c.lowNoise));
    ASSERT_EQ(S_OK, Nerilux_put_Speed(cam.handle, c.speed == 0 ? 1 : 0));
    cam.Clear();
    ASSERT_EQ(S_OK, Nerilux_put_Speed(cam.handle, c.speed));
    EXPECT_EQ(c.line, LastLineTime(cam));
    EXPECT_EQ(c.maxRate, cam.Dev().GetMaxFrameRate());
    EXPECT_EQ(5u, cam.Dev().GetMinFrameRate());
  }
}

// 16-bit samples double the slot: 2,625,536 bytes, 194 slots.
TEST(Mtr3cmos01310kma, FrameMemoryAtSixteenBits) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW16));
  cam.Clear();
  cam.Dev().SetHighBitDepth(true);
  // D = 194 x 2,625,536 = 509,353,984 = 0x1E5C2000; packet words P / 8 + 4
  // = 163,844: 2560 x 64 + 4.
  // clang-format off
  ExpectFromFirst(SonyWrites(cam),
                  {{'B', 0xB600, 194}, {'B', 0xB800, 0x1000}, {'B', 0xBA00, 0x28}, {'B', 0xBC00, 0x2000},
                   {'B', 0xBE00, 0x1E5C}, {'K', 0, 0}, {'B', 0x5A00, 0x0400}, {'B', 0x5C00, 2560},
                   {'B', 0x5E00, 0}},
                  false);
  // clang-format on
}

TEST(Mtr3cmos01310kma, RoiNormalisation) {
  const struct {
    RECT in, out;
  } cases[] = {
      {{0, 0, 100, 20}, {0, 0, 128, 32}},
      {{0, 0, 0, 0}, {0, 0, 1280, 1024}},
      {{1200, 1000, 1270, 1022}, {1152, 992, 1280, 1024}},  // grown towards the near edge
      {{0, 8, 0, 40}, {0, 8, 128, 40}},
  };
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  for (const auto& c : cases) {
    RECT r = c.in;
    ASSERT_EQ(S_OK, cam.Dev().NormalizeRoi(&r));
    EXPECT_EQ(c.out.left, r.left);
    EXPECT_EQ(c.out.top, r.top);
    EXPECT_EQ(c.out.right, r.right);
    EXPECT_EQ(c.out.bottom, r.bottom);
  }
}

TEST(Mtr3cmos01310kma, TriggerCounts) {
  const sony::Rows gate = {{'B', 0x0100, 0}, {'B', 0xEC00, 1}};
  const sony::Rows free = {{'B', 0x0100, 0xFFFF}, {'B', 0xEC00, 0}};
  const sony::Rows pulse = {{'B', 0xEC0A, 0}, {'B', 0xEC0A, 1}, {'B', 0xEC0A, 0}, {'K', 0, 0}};
  // Source -1: the software source it starts with.
  // clang-format off
  ExpectTriggerCounts(kUsb3Row, {
      {"free running", 1, -1, 0xFFFF, free},
      {"re-armed", 1, -1, 0,
       Join({{{'Z', 0, 1}, {'P', 0, 10}}, free, {{'P', 0, 1}}, gate, {{'P', 0, 1}, {'U', 0, 0}, {'Z', 0, 0}}})},
      {"burst, software source", 1, -1, 3, Join({{{'B', 0xEC03, 3}}, pulse})},
      {"burst, input 0", 2, 0, 3, {{'B', 0xEC03, 3}}},
      {"burst, input 0 with software", 3, 0, 3, Join({{{'B', 0xEC03, 3}}, pulse})},
  });
  // clang-format on
}

TEST(Mtr3cmos01310kma, SequencerConversionGainAndStop) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ASSERT_EQ(S_OK, Nerilux_put_Speed(cam.handle, 0));
  // Entry 1 at 10 ms: 105 lines in a frame base of 1054: S 949, V 1054;
  // 500,000 ticks; 4740 x 949 = 4,498,260 shutter clocks. Gain 400: 14, 14.
  // clang-format off
  ExpectWrites(cam, {
      {"sequencer time", [](Cam& c) { return c.SetSequencerExpoTime(1, 10000); },
       {{'B', 0xEC52, 1}, {'B', 0xEC44, 7}, {'B', 0xEC46, 0xA120}, {'B', 0xEC47, 0}, {'B', 0xEC48, 949},
        {'B', 0xEC49, 0}, {'B', 0xEC4A, 1054}, {'B', 0xEC40, 0x44}, {'B', 0xEC41, 0xA354}, {'K', 0, 0}}},
      {"sequencer gain", [](Cam& c) { return c.SetSequencerGain(2, 400); },
       {{'B', 0xEC52, 2}, {'B', 0xEC43, 14 + 256 * 14}, {'K', 0, 0}}},
      {"sequencer on", [](Cam& c) { return c.SetSequencerMode(1); }, {{'B', 0xEC50, 1}}},
  });
  // clang-format on
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StopCamera());
  ExpectRows(SonyWrites(cam), {{'B', 0x0100, 0}, {'P', 0, 10}});
}

// Raw 1000 reads 34.2 degC; an offset kept from the device moves it; the
// largest raw value stays within 16 bits.
TEST(Mtr3cmos01310kma, Temperature) {
  const struct {
    uint16_t raw;
    int16_t tenths;
  } cases[] = {{1000, 342}, {0, -2870}, {0xFFFF, 32767}};
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.raw);
    vsim_set_register(cam.id, 0x1389, c.raw >> 8);
    vsim_set_register(cam.id, 0x1388, c.raw & 0xFF);
    int16_t t = 0;
    ASSERT_EQ(S_OK, cam.Dev().GetTemperature(&t));
    EXPECT_EQ(c.tenths, t);
  }
}

}  // namespace mtr3cmos01310kma_test
}  // namespace vantrel::test
