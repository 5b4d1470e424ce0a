// SCMOS09050KPA on a simulated board: its bridged sensor writes (board
// registers 0x1000 + page, 'B' rows here) against its documentation's: the
// bring-up of a binned readout, exposure by readout mode and low noise,
// gain, black level, the frame memory, the window rules and both trigger
// paths.
#include <functional>

#include "support/group2_camera.h"

namespace vantrel::test {
namespace scmos09050kpa_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x15D9;

// Sensor register 0xPPAA = d as its bridge write: board 0x10PP = 0xAAdd.
sony::Row Bridged(uint16_t reg, uint8_t value) {
  return {'B', static_cast<uint16_t>(0x1000 | reg >> 8), static_cast<uint16_t>((reg & 0xFF) << 8 | value)};
}

// Shutter S, frame V and the long-exposure timer words in one list.
sony::Rows Exposure(uint16_t shutter, uint32_t frame, uint16_t t47, uint16_t t31, uint16_t t15) {
  return {Bridged(0x0016, shutter & 0xFF),
          Bridged(0x0017, (shutter >> 8) & 0x7F),
          {'B', 0x0500, static_cast<uint16_t>(frame >> 16)},
          {'B', 0x0600, static_cast<uint16_t>(frame)},
          {'B', 0x1F05, t47},
          {'B', 0x1F06, t31},
          {'B', 0x1F07, t15},
          {'K', 0, 0}};
}

// The frame memory list: slot bytes B, slot count N, N x B, packet words.
sony::Rows FrameMemory(uint16_t slots, uint16_t b0, uint16_t b1, uint16_t d0, uint16_t d1, uint16_t p0, uint16_t p1) {
  // clang-format off
  return {{'B', 0xB600, slots}, {'B', 0xB800, b0}, {'B', 0xBA00, b1}, {'B', 0xBC00, d0},
          {'B', 0xBE00, d1},    {'B', 0x5A00, p0}, {'B', 0x5C00, p1}, {'B', 0x5E00, 0}, {'K', 0, 0}};
  // clang-format on
}

void FindFrom(const std::vector<StampedRow>& rows, const sony::Rows& expected) {
  size_t at = 0;
  while (at < rows.size() && !(rows[at].row == expected[0])) ++at;
  ExpectRows(rows, expected, &at);
}

// The pixel format and the low-noise switch.
std::vector<OptionValue> State(int32_t format, int32_t lowNoise) {
  return {{NX_OPTION_PIXEL_FORMAT, format}, {NX_OPTION_LOW_NOISE, lowNoise}};
}

TEST(Scmos09050kpa, ExposureGainAndBlackLevel) {
  // Full readout (window 3008 rows, V0 3056). 14 bits, low noise, speed 0:
  // line 3560, 10 ms = 202 lines, S = 2854 not halved; the timer word is
  // 3560 x 3056 - 21,600,000, negative, so it wraps. 8 bits without low
  // noise at speed 2: line 590, 1220 lines, S = (3056 - 1220) / 2 = 918.
  // Binned 2 x 2 (V0 1548), line 750: 960 lines, S = 588, never halved.
  // Binned 3 x 3 (V0 1046), line 370: 1 s is (72,000,000 + 185) / 370 =
  // 194,595 lines, past the frame: V = 194,598, S = 3, timer 370 x 194,598 -
  // 21,600,000 = 50,401,260.
  // clang-format off
  const std::vector<SettingCase> cases = {
      {"full, deep, low noise", 0, State(NX_PIXELFORMAT_RAW14, 1), 0, [](Cam& c) { return c.SetExpoTime(10000); },
       Exposure(2854, 3056, 0xFFFF, 0xFF5C, 0x6A80)},
      {"full, 8 bits, normal", 0, State(NX_PIXELFORMAT_RAW8, 0), 2, [](Cam& c) { return c.SetExpoTime(10000); },
       Exposure(918, 3056, 0xFFFF, 0xFED1, 0xEC20)},
      {"binned 2", 1, State(NX_PIXELFORMAT_RAW8, 0), 2, [](Cam& c) { return c.SetExpoTime(10000); },
       Exposure(588, 1548, 0xFFFF, 0xFEC8, 0x2028)},
      {"binned 3, past the frame", 2, State(NX_PIXELFORMAT_RAW8, 1), 2, [](Cam& c) { return c.SetExpoTime(1000000); },
       Exposure(3, 194598, 0, 0x0301, 0x0FEC)},
      {"gain 100", 0, State(NX_PIXELFORMAT_RAW8, 1), 2, [](Cam& c) { return c.SetExpoGain(100); },
       {Bridged(0x0030, 0), Bridged(0x0031, 0), {'K', 0, 0}}},
      {"gain 15000", 0, State(NX_PIXELFORMAT_RAW8, 1), 2, [](Cam& c) { return c.SetExpoGain(15000); },
       {Bridged(0x0030, 0xE4), Bridged(0x0031, 0x0F), {'K', 0, 0}}},
      {"black 10, 8 bits", 0, State(NX_PIXELFORMAT_RAW8, 1), 2, [](Cam& c) { return c.SetBlackLevel(10); },
       {Bridged(0x0040, 0xA0), Bridged(0x0041, 0x02), Bridged(0x0042, 0xA0), Bridged(0x0043, 0x02), {'K', 0, 0}}},
      {"black 10, deep", 0, State(NX_PIXELFORMAT_RAW14, 1), 2, [](Cam& c) { return c.SetBlackLevel(10); },
       {Bridged(0x0040, 10), Bridged(0x0041, 0), Bridged(0x0042, 10), Bridged(0x0043, 0), {'K', 0, 0}}},
  };
  // clang-format on
  ExpectSettingWrites(kUsb3Row, cases);
}

TEST(Scmos09050kpa, BinnedBringUp) {
  // The USB 2.0 row: binned 2 x 2 at speed 2, 8 bits: line 3540.
  // clang-format off
  const sony::Rows head = {
      {'P', 0, 50}, {'B', 0x1F08, 2}, {'P', 0, 306},
      Bridged(0x0040, 0), Bridged(0x0041, 0), Bridged(0x0042, 0), Bridged(0x0043, 0), Bridged(0x019E, 1),
      Bridged(0x0000, 4), Bridged(0x0002, 0x10), Bridged(0x0005, 1), Bridged(0x00AE, 1), Bridged(0x0113, 0),
      {'B', 0x1F04, 0x9E}, {'K', 0, 0},
      {'B', 0x0200, 0}, Bridged(0x067F, 0x00), {'B', 0x0400, 1},
      // The 2 x 2 program: its selector and its last three rows are known.
      Bridged(0x0001, 0x84), Bridged(0x0501, 0x08), Bridged(0x0502, 0x05), Bridged(0x0503, 0x00), {'K', 0, 0}};
  // clang-format on
  // 1488 x 1500 at 8 bits: B = 2,236,096, N = 227, N x B = 507,593,792,
  // (P + 64) / 1024 = 2179 packets and (P + 64) mod 1024 = 768 bytes.
  const sony::Rows memory = FrameMemory(227, 0x1EC0, 0x22, 0x4440, 0x1E41, 48, 2179);
  // clang-format off
  const sony::Rows window = {Bridged(0x0005, 1),  Bridged(0x00A5, 0),  Bridged(0x0187, 0), Bridged(0x0006, 15),
                             Bridged(0x0007, 0),  Bridged(0x0008, 0xE7), Bridged(0x0009, 0x05),
                             {'B', 0x0800, 372}, {'B', 0x0900, 1500}, {'B', 0x0A00, 1},  {'B', 0x0B00, 11},
                             {'K', 0, 0}};
  // clang-format on
  // clang-format off
  const sony::Rows tail = {{'U', 0, 0}, Bridged(0x004E, 0), Bridged(0x00A4, 0), {'P', 0, 10},
                           {'B', 0x0100, 0xFFFF}, {'B', 0xEE00, 1}};
  // clang-format on
  sony::Rows all = head;
  for (const sony::Rows* part : {&memory, &window, &memory}) all.insert(all.end(), part->begin(), part->end());
  all.push_back({'B', 0x0700, 3540});
  all.insert(all.end(), tail.begin(), tail.end());
  ExpectRows(StartWrites(0x15DA, 1), all);
}

// The full readout's program is chosen by depth and low noise: its selector
// 0x80 (8 bits), 0x40 (deep), plus 1 with low noise, after 0x0001 = 0.
TEST(Scmos09050kpa, FullReadoutProgramByDepthAndLowNoise) {
  const struct {
    uint8_t format;
    int32_t lowNoise;
    uint8_t selector;
  } cases[] = {{NX_PIXELFORMAT_RAW8, 0, 0x80},
               {NX_PIXELFORMAT_RAW8, 1, 0x81},
               {NX_PIXELFORMAT_RAW14, 0, 0x40},
               {NX_PIXELFORMAT_RAW14, 1, 0x41}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "selector " << int{c.selector});
    CmosCamera cam(kUsb3Row);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, c.format));
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_LOW_NOISE, c.lowNoise));
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
    // clang-format off
    FindFrom(SonyWrites(cam), {{'B', 0x0400, 0}, Bridged(0x0001, 0x00), Bridged(0x0001, c.selector),
                               Bridged(0x0501, 0x08), Bridged(0x0502, 0x05), Bridged(0x0503, 0x00), {'K', 0, 0}});
    // clang-format on
  }
}

TEST(Scmos09050kpa, FrameMemoryOfTheWindow) {
  struct Case {
    const char* name;
    RECT rect;
    uint8_t format;
    int32_t realtime;
    sony::Rows rows;
  };
  // 96 x 24 at 8 bits: B = 6400, N = 79,999 held at 0xFFFF (ring
  // 65,535 x 6400 = 0x18FFE700); deep: B = 8704,
  // N = 58,822, packets of 512 bytes. The whole frame at 8 bits: N = 55.
  const Case cases[] = {
      {"96 x 24", {0, 0, 96, 24}, NX_PIXELFORMAT_RAW8, 0, FrameMemory(0xFFFF, 0x1900, 0, 0xE700, 0x18FF, 20, 2)},
      {"96 x 24, deep", {0, 0, 96, 24}, NX_PIXELFORMAT_RAW14, 0, FrameMemory(58822, 0x2200, 0, 0x4C00, 0x1E84, 36, 4)},
      {"whole", {0, 0, 0, 0}, NX_PIXELFORMAT_RAW8, 0, FrameMemory(55, 0x2000, 0x8A, 0xE000, 0x1DAC, 4, 8836)},
      {"whole, real time", {0, 0, 0, 0}, NX_PIXELFORMAT_RAW8, 1, FrameMemory(0, 0x2000, 0x8A, 0xE000, 0x1DAC, 4, 8836)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kUsb3Row);
    Started(cam, 0);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, c.format));
    ASSERT_LE(0, Nerilux_put_RealTime(cam.handle, c.realtime));
    cam.Clear();
    cam.Dev().WriteRoi(&c.rect);
    const std::vector<StampedRow> rows = SonyWrites(cam);
    ASSERT_FALSE(rows.empty());
    // The frame memory comes first, before the window.
    size_t at = 0;
    ExpectRows(rows, c.rows, &at);
  }
}

TEST(Scmos09050kpa, RegionRules) {
  const struct {
    uint32_t res;
    RECT in, out;
  } cases[] = {
      // Less room right and below than the offsets: it grows left and up.
      {0, {2928, 2988, 3008, 3000}, {2912, 2976, 3008, 3000}},
      {0, {10, 10, 20, 20}, {0, 0, 96, 24}},
      {2, {0, 0, 0, 0}, {0, 0, 992, 998}},
  };
  for (const auto& c : cases) ExpectNormalized(kUsb3Row, c.res, c.in, c.out);
}

TEST(Scmos09050kpa, SingleTriggerTakesTheLongPathOnlyPastFiveSeconds) {
  const sony::Rows flush = {{'B', 0xB200, 1}, {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 30}, {'B', 0xB200, 0}, {'P', 0, 1}};
  // clang-format off
  sony::Rows ordinary = {{'B', 0x1F03, 0}, {'B', 0x1000, 0x0001}, {'B', 0x1000, 0x0210}, {'B', 0x0100, 0},
                         {'P', 0, 1}};
  // clang-format on
  ordinary.insert(ordinary.end(), flush.begin(), flush.end());
  ordinary.insert(ordinary.end(), {{'P', 0, 10}, {'B', 0x1001, 0x9E01}, {'B', 0x1000, 0x0004}, {'B', 0x0100, 1}});
  // clang-format off
  sony::Rows longer = {{'B', 0x1000, 0x0210}, {'B', 0x0100, 0}, {'B', 0x0100, 1}, {'P', 0, 10},
                       {'B', 0x0100, 0},      {'P', 0, 1}};
  // clang-format on
  longer.insert(longer.end(), flush.begin(), flush.end());
  longer.insert(longer.end(), {{'P', 0, 10}, {'B', 0x0100, 1}, {'B', 0x1F03, 1}, {'P', 0, 150}, {'B', 0x1001, 0x9E05}});
  const struct {
    uint32_t exposure;
    const sony::Rows* rows;
  } cases[] = {{5000000, &ordinary}, {5000001, &longer}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.exposure);
    CmosCamera cam(kUsb3Row);
    Started(cam, 0);
    ASSERT_EQ(S_OK, Nerilux_put_ExpoTime(cam.handle, c.exposure));
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().Trigger(1));
    ExpectRows(SonyWrites(cam), *c.rows);
  }
}

TEST(Scmos09050kpa, LowNoiseOnlyInTheFullReadout) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 1);
  EXPECT_EQ(S_OK, cam.Dev().SetLowNoise(0));
  EXPECT_TRUE(SonyWrites(cam).empty());
  Started(cam, 0);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_LOW_NOISE, 0));
  const std::vector<StampedRow> rows = SonyWrites(cam);
  // The 8-bit normal program, then the board's readout offset.
  // clang-format off
  FindFrom(rows, {Bridged(0x0001, 0x80), Bridged(0x0501, 0x08), Bridged(0x0502, 0x05), Bridged(0x0503, 0x00),
                  {'K', 0, 0}, {'B', 0x0B00, 19}});
  // clang-format on
}

}  // namespace scmos09050kpa_test
}  // namespace vantrel::test
