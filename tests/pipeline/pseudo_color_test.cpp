/*
 * Checks the numbered colour maps, the two interpolators that turn colours into lookup tables, the
 * HSL conversions, and the pipeline step that builds its tables from the settings. The maps and
 * interpolators are called directly with small inputs. The last three tests go through a Fixture
 * pipeline: they set PseudoEnable and the ramp colours in the settings or the store, then read
 * pseudoActive and the built tables. Tables are planar: all red entries, then all green, then all
 * blue.
 */
#include "pipeline/core/pseudo_color.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "pipeline_fixture.h"

namespace vantrel::pl {
namespace {

using test::Fixture;

TEST(PseudoMaps, RowsByNumber) {
  struct Row {
    int number;
    const char* name;
    int32_t count;
    bool carried;
  };
  // clang-format off
  const Row rows[] = {
      {1, "Spot", 256, true},     {2, "Spring", 64, true},     {5, "Winter", 11, true},   {7, "Jet", 256, true},
      {15, "Parula", 9, true},    {16, "Magma", 256, true},    {17, "Inferno", 256, true}, {18, "Plasma", 256, true},
      {19, "Viridis", 256, true}, {20, "Cividis", 256, true},  {21, "Twilight", 510, true},
      {22, "Twshifted", 510, true}, {23, "Turbo", 256, true},  {24, "Red", 2, true},      {26, "Blue", 2, true},
  };
  // clang-format on
  for (const Row& r : rows) {
    const PseudoColorMap* m = PseudoColorMapAt(r.number);
    ASSERT_NE(m, nullptr) << r.number;
    EXPECT_STREQ(m->name, r.name);
    EXPECT_EQ(m->count, r.count) << r.name;
    EXPECT_EQ(m->r != nullptr && m->g != nullptr && m->b != nullptr, r.carried) << r.name;
  }
  // Numbers start at 1 and end at 26; a number just outside either end gives null, not the nearest
  // map.
  EXPECT_EQ(PseudoColorMapAt(0), nullptr);
  EXPECT_EQ(PseudoColorMapAt(27), nullptr);
}

// Expected colours are written as the fractions they come from, so entries are compared within
// 1e-6 rather than exactly.
TEST(PseudoMaps, ControlPointValues) {
  struct Point {
    int number, entry;
    double r, g, b;
  };
  // clang-format off
  const Point points[] = {
      {1, 0, 63 / 255.0, 67 / 255.0, 77 / 255.0},  // Spot: its own first colour
      {1, 1, 64 / 255.0, 64 / 255.0, 64 / 255.0},  // then each list colour twice
      {1, 2, 64 / 255.0, 64 / 255.0, 64 / 255.0},
      {1, 3, 40 / 255.0, 0, 60 / 255.0},
      {1, 254, 1, 0, 0},
      {1, 255, 1, 1, 1},
      {3, 63, 1, 1, 0.4},  // Summer
      {5, 10, 0, 1, 0.5},  // Winter
      {6, 63, 1, 1, 1},    // Bone
      {7, 0, 0, 0, 0.5},   // Jet
      {7, 255, 0.5, 0, 0},
      {8, 26, 59 / 63.0, 1, 0},  // Rainbow knots and a point between them
      {8, 44, 0, 32 / 63.0, 31 / 63.0},
      {8, 63, 2 / 3.0, 0, 1},
      {9, 21, 0, 21 / 63.0, 0},  // Deepgreen
      {12, 16, 10 / 21.0, 1, 0},  // Hsv
      {13, 63, 1, 1, 1},          // Pink
      {14, 32, 1, 17 / 63.0, 0},  // Hot
      {15, 8, 0.9765, 0.9843, 0.0549},
      {25, 1, 0, 1, 0},
  };
  // clang-format on
  for (const Point& p : points) {
    const PseudoColorMap* m = PseudoColorMapAt(p.number);
    const std::string where = std::string(m->name) + " entry " + std::to_string(p.entry);
    EXPECT_NEAR(m->r[p.entry], p.r, 1e-6) << where;
    EXPECT_NEAR(m->g[p.entry], p.g, 1e-6) << where;
    EXPECT_NEAR(m->b[p.entry], p.b, 1e-6) << where;
  }
}

// Red has two knots, black and full red, so its 8-bit table is the identity in the first plane and
// zero in the other two.
TEST(InterpolateColorMap, SegmentsAndForms) {
  const PseudoColorMap* red = PseudoColorMapAt(24);
  const std::vector<uint8_t> t8 = InterpolateColorMap(red->r, red->g, red->b, red->count);
  ASSERT_EQ(t8.size(), 768u);
  for (int j = 0; j < 256; ++j) {
    EXPECT_EQ(t8[j], j);
    EXPECT_EQ(t8[256 + j], 0);
    EXPECT_EQ(t8[512 + j], 0);
  }
  // The last two arguments are the entries per plane and the largest output value, so index 4096 +
  // 4095 is the last green entry.
  const std::vector<uint16_t> t16 = InterpolateColorMap(red->r, red->g, red->b, red->count, 4096, 4095);
  ASSERT_EQ(t16.size(), 3u * 4096);
  EXPECT_EQ(t16[0], 0);
  EXPECT_EQ(t16[4095], 4095);
  EXPECT_EQ(t16[4096 + 4095], 0);

  // Three points: each entry lies on the segment of the last knot at or
  // before it.
  const float up[3] = {0, 1, 0}, zero[3] = {0, 0, 0};
  // The middle knot falls at entry 127.5, between two entries, so no entry reaches 255. Entry 127
  // lies at 254/255 of the rise and entry 128 equally far down the fall, so both give 254.
  const std::vector<uint8_t> peak = InterpolateColorMap(up, zero, zero, 3);
  EXPECT_EQ(peak[0], 0);
  EXPECT_EQ(peak[127], 254);
  EXPECT_EQ(peak[128], 254);
  EXPECT_EQ(peak[255], 0);
}

TEST(Hsl, ConversionCases) {
  struct Case {
    double rgb[3];
    double h, s, l;
  };
  // clang-format off
  const Case cases[] = {
      {{1, 0, 0}, 360, 1, 0.5},  // red is tested first and lands on 360
      {{0, 1, 0}, 120, 1, 0.5},   {{0, 0, 1}, 240, 1, 0.5},
      {{1, 1, 0}, 60, 1, 0.5},    // green overrides red
      {{0.5, 0.5, 0.5}, 0, 0, 0.5}, {{1, 1, 1}, 0, 0, 1},
      {{0.75, 0.25, 0.25}, 360, 0.5, 0.5},
  };
  // clang-format on
  for (const Case& c : cases) {
    const Hsl h = RgbToHsl(c.rgb);
    EXPECT_NEAR(h.h, c.h, 1e-9);
    EXPECT_NEAR(h.s, c.s, 1e-9);
    EXPECT_NEAR(h.l, c.l, 1e-9);
  }
  struct Hue {
    double hue, value;
  };
  // A channel rises over 0 to 60, stays full to 180, falls to 0 at 240: 210 gives (240 - 210) / 60
  // = 0.5. Hues outside the circle wrap first, so 390 acts as 30 and -30 as 330.
  const Hue hues[] = {{30, 0.5}, {100, 1}, {210, 0.5}, {300, 0}, {390, 0.5}, {-30, 0}};
  for (const Hue& h : hues) EXPECT_NEAR(HueToChannel(0, 1, h.hue), h.value, 1e-12) << h.hue;
}

// Red's hue is 360, not 0, so the way to blue at 240 goes down through magenta at 300 and green
// stays 0. Entry 64 has hue 360 - 120 x 64 / 255 = 329.9, which gives blue 128. Exact arithmetic
// gives red 254 and 126 at entries 128 and 192; the expected 253 and 125 also pin how the table
// rounds.
TEST(HslRamp, RedToBluePassesThroughMagenta) {
  const double red[3] = {1, 0, 0}, blue[3] = {0, 0, 1};
  const std::vector<uint8_t> t = InterpolateHslRamp(red, blue);
  const auto at = [&t](int i) { return std::vector<int>{t[i], t[256 + i], t[512 + i]}; };
  EXPECT_EQ(at(0), (std::vector<int>{255, 0, 0}));
  EXPECT_EQ(at(64), (std::vector<int>{255, 0, 128}));
  EXPECT_EQ(at(128), (std::vector<int>{253, 0, 255}));
  EXPECT_EQ(at(192), (std::vector<int>{125, 0, 255}));
  const std::vector<uint16_t> t16 = InterpolateHslRamp(red, blue, 1024, 1023);
  EXPECT_EQ(t16[0], 1023);
  EXPECT_EQ(t16[2048], 0);
}

TEST(CalcPseudoColorLut, BuildsTheChosenTables) {
  Fixture f;
  auto p8 = f.New<uint8_t>();
  EXPECT_FALSE(p8->pseudoActive);
  p8->settings.PseudoEnable = 24;
  CalcPseudoColorLut(p8.get());
  EXPECT_TRUE(p8->pseudoActive);
  EXPECT_EQ(p8->pseudo8[0][200], 200);
  EXPECT_EQ(p8->pseudo8[1][200], 0);

  // A pipeline deeper than 8 bits gets 4096-entry tables for its own depth and the 8-bit set as
  // well, as the last check shows.
  f.params.pixelFormat = 2;  // RAW12: a 12-bit pipeline
  auto p16 = f.New<uint16_t>();
  p16->settings.PseudoEnable = 25;
  CalcPseudoColorLut(p16.get());
  EXPECT_TRUE(p16->pseudoActive);
  ASSERT_EQ(p16->pseudo16[1].size(), 4096u);
  EXPECT_EQ(p16->pseudo16[1][4095], 4095);
  EXPECT_EQ(p16->pseudo16[0][4095], 0);
  EXPECT_EQ(p16->pseudo8[1][255], 255);
}

TEST(CalcPseudoColorLut, NothingToBuildTurnsItOffAndKeepsTheTables) {
  struct Case {
    uint8_t enable;
    uint32_t start, end;
  };
  // clang-format off
  const Case cases[] = {
      {0, 0, 0}, {27, 0, 0}, {254, 0, 0},  // off, out of range
      {255, 0x800000FF, 0x00FF0000},       // ramp end never set
  };
  // clang-format on
  for (const Case& c : cases) {
    Fixture f;
    auto p = f.New<uint8_t>();
    // Map 24 is built first, so the tables hold known values that must survive the second call.
    p->settings.PseudoEnable = 24;
    CalcPseudoColorLut(p.get());
    p->settings.PseudoEnable = c.enable;
    p->settings.PseudoStart = c.start;
    p->settings.PseudoEnd = c.end;
    CalcPseudoColorLut(p.get());
    EXPECT_FALSE(p->pseudoActive) << int(c.enable);
    EXPECT_EQ(p->pseudo8[0][100], 100) << int(c.enable);
  }
  Fixture grey;
  // Map 24 would build in a default pipeline; here rgbMode 3 alone keeps it off.
  grey.params.rgbMode = 3;
  auto p = grey.New<uint8_t>();
  p->settings.PseudoEnable = 24;
  CalcPseudoColorLut(p.get());
  EXPECT_FALSE(p->pseudoActive);
}

TEST(CalcPseudoColorLut, StoredRampIsBuiltWhenThePipelineLoads) {
  Fixture f;
  // The stored -1 becomes 255 in the 8-bit setting, the value that selects the ramp. Each ramp
  // colour needs its top bit set to count as given, and holds red in the low byte and blue in the
  // third. Entry 64 matches the red to blue ramp above, with no explicit build call here.
  f.store.values["PseudoEnable"] = -1;
  f.store.values["PseudoStart"] = 0x800000FF;
  f.store.values["PseudoEnd"] = 0x80FF0000;
  auto p = f.New<uint8_t>();
  EXPECT_EQ(p->settings.PseudoEnable, 255);
  ASSERT_TRUE(p->pseudoActive);
  EXPECT_EQ(p->pseudo8[0][64], 255);
  EXPECT_EQ(p->pseudo8[2][64], 128);
}

}  // namespace
}  // namespace vantrel::pl
