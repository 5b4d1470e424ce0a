// The 26 built-in pseudo-colour maps. Most are defined by a formula or by
// knots joined by straight lines over their control points; the perceptually
// uniform maps (magma, inferno, plasma, viridis, cividis, twilight, turbo)
// are their published tables, and "Twshifted" is twilight shifted by half a
// turn and reversed. Their values are laid out once, on first use, into
// plain storage.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "pipeline/core/pseudo_color.h"
#include "pipeline/core/pseudo_published.h"

namespace vantrel::pl {
namespace {

// Width of a stored channel row. The fill functions do not check it themselves: a longer map in
// kMaps needs it raised, while PublishedNamed turns away published tables that exceed it.
constexpr int kMaxPoints = 510;  // twilight

// `entry` is a control point index, not a fraction. Knots must start at entry 0 and rise strictly,
// because KnotValue searches them in order and divides by the distance between neighbours.
struct Knot {
  int entry;
  double value;
};

// One channel: a formula of x = k / (n - 1), or knots.
struct ChannelDef {
  // When set, it takes precedence over the knots. Both are null in kNone, which is for sources
  // that do not go through FillChannels.
  double (*formula)(double x);
  const Knot* knots;
  int knotCount;
};

// Selects the routine in Fill that writes the map's values; for the last two the count of points
// also comes from there, not from MapDef.
enum class Source : uint8_t { kChannels, kParula, kSpot, kPublished, kShiftedTwilight };

struct MapDef {
  const char* name;
  int32_t count;
  Source source;
  ChannelDef ch[3];
};

constexpr double Clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
// H1, H2 and H3 are three ramps that follow one another, rising over 0..3/8, 3/8..3/4 and 3/4..1.
// Bone adds a different one to each channel, which tints its grey: at x = 0.5 they are 1, 1/3 and
// 0, so blue is 0.5625, green about 0.479 and red 0.4375.
constexpr double H1(double x) { return Clamp01(8 * x / 3); }
constexpr double H2(double x) { return Clamp01(8 * x / 3 - 1); }
constexpr double H3(double x) { return Clamp01(4 * x - 3); }

// Keeps a pointer to the array, so the knots must have static storage, as the tables below do.
template <int N>
constexpr ChannelDef Knots(const Knot (&k)[N]) {
  return {nullptr, k, N};
}
constexpr ChannelDef F(double (*f)(double)) { return {f, nullptr, 0}; }

// Neighbouring entries such as 25 and 26 both carry a knot because the corner of the line falls
// between them. From 26 to 37 red drops 5/63 per entry; carried back, that line reaches 1 at entry
// 25.2, which no single knot could express.
constexpr Knot kRainbowR[] = {{0, 1},  {25, 1}, {26, 59 / 63.0}, {37, 4 / 63.0},
                              {38, 0}, {50, 0}, {51, 2 / 63.0},  {63, 2 / 3.0}};
constexpr Knot kRainbowG[] = {{0, 0},          {25, 125 / 126.0}, {26, 1}, {37, 1},
                              {38, 62 / 63.0}, {50, 2 / 63.0},    {51, 0}, {63, 0}};
constexpr Knot kRainbowB[] = {{0, 0}, {37, 0}, {38, 1 / 63.0}, {50, 61 / 63.0}, {51, 1}, {63, 1}};
// These two are shared by Deepgreen and Ocean, so an edit changes both maps. They stay at 0 for
// two thirds and one third of the way, then climb to 1 at entry 63.
constexpr Knot kLateRise[] = {{0, 0}, {42, 0}, {63, 1}};
constexpr Knot kEarlyRise[] = {{0, 0}, {21, 0}, {63, 1}};
// The three channels together make a full turn of hue at 2/21 per entry on the slopes. Entries 0
// and 63 are both pure red, so the map closes on itself.
constexpr Knot kHsvR[] = {{0, 1}, {10, 1}, {11, 20 / 21.0}, {21, 0}, {42, 0}, {52, 20 / 21.0}, {53, 1}, {63, 1}};
constexpr Knot kHsvG[] = {{0, 0}, {10, 20 / 21.0}, {11, 1}, {31, 1}, {32, 20 / 21.0}, {42, 0}, {63, 0}};
constexpr Knot kHsvB[] = {{0, 0}, {21, 0}, {31, 20 / 21.0}, {32, 1}, {52, 1}, {53, 20 / 21.0}, {63, 0}};

// Laid out channel first, like the store, so Fill copies whole rows; the Spot colours are laid out
// colour first and have to be indexed the other way round.
constexpr float kParula[3][9] = {
    {0.2078f, 0.0118f, 0.0784f, 0.0235f, 0.2196f, 0.5725f, 0.8510f, 0.9882f, 0.9765f},
    {0.1647f, 0.3882f, 0.5216f, 0.6549f, 0.7255f, 0.7490f, 0.7294f, 0.8078f, 0.9843f},
    {0.5294f, 0.8824f, 0.8314f, 0.7765f, 0.6196f, 0.4510f, 0.3373f, 0.1804f, 0.0549f},
};

// "Spot": entry 0 this colour, entries 2j - 1 and 2j colour j of the list,
// entry 255 white.
constexpr uint8_t kSpotFirst[3] = {63, 67, 77};
// clang-format off
constexpr uint8_t kSpotColours[127][3] = {
    {64, 64, 64},    {40, 0, 60},     {50, 0, 70},     {60, 0, 80},     {70, 0, 85},     {80, 0, 90},
    {95, 0, 100},    {105, 0, 110},   {115, 0, 115},   {125, 0, 115},   {140, 0, 115},   {155, 0, 115},
    {170, 0, 115},   {185, 0, 115},   {200, 0, 125},   {210, 0, 135},   {220, 0, 150},   {220, 0, 180},
    {205, 0, 200},   {205, 0, 230},   {190, 0, 255},   {170, 0, 255},   {150, 0, 255},   {130, 0, 255},
    {110, 0, 255},   {80, 0, 255},    {0, 0, 225},     {0, 0, 245},     {0, 0, 235},     {0, 0, 225},
    {0, 0, 215},     {0, 0, 205},     {0, 35, 205},    {0, 50, 205},    {0, 65, 205},    {0, 80, 205},
    {0, 95, 205},    {0, 105, 210},   {0, 115, 220},   {0, 125, 225},   {0, 125, 235},   {0, 135, 240},
    {0, 145, 250},   {0, 155, 255},   {0, 170, 255},   {0, 185, 255},   {0, 195, 255},   {0, 210, 255},
    {0, 230, 255},   {0, 245, 255},   {0, 255, 255},   {0, 255, 220},   {0, 255, 180},   {0, 255, 140},
    {0, 255, 80},    {0, 255, 0},     {0, 240, 0},     {0, 235, 0},     {0, 230, 0},     {0, 225, 0},
    {0, 220, 0},     {0, 215, 0},     {0, 210, 0},     {0, 205, 0},     {0, 200, 0},     {0, 195, 0},
    {0, 190, 0},     {30, 195, 0},    {30, 200, 0},    {40, 205, 0},    {50, 210, 0},    {70, 215, 0},
    {90, 220, 0},    {118, 225, 0},   {137, 230, 0},   {156, 234, 0},   {174, 238, 0},   {191, 241, 0},
    {207, 245, 0},   {211, 248, 0},   {233, 250, 0},   {242, 250, 0},   {249, 254, 0},   {254, 255, 0},
    {255, 255, 0},   {255, 254, 0},   {255, 252, 0},   {255, 249, 0},   {255, 244, 0},   {255, 238, 0},
    {255, 231, 0},   {255, 223, 0},   {255, 215, 0},   {255, 206, 0},   {255, 196, 0},   {255, 187, 0},
    {255, 177, 0},   {255, 168, 0},   {255, 160, 0},   {255, 152, 0},   {255, 145, 0},   {255, 139, 0},
    {255, 134, 0},   {255, 131, 0},   {255, 129, 0},   {255, 128, 0},   {255, 127, 0},   {255, 125, 0},
    {255, 122, 0},   {255, 117, 0},   {255, 111, 0},   {255, 104, 0},   {255, 96, 0},    {255, 87, 0},
    {255, 78, 0},    {255, 69, 0},    {255, 59, 0},    {255, 50, 0},    {255, 41, 0},    {255, 32, 0},
    {255, 24, 0},    {255, 17, 0},    {255, 11, 0},    {255, 6, 0},     {255, 3, 0},     {255, 1, 0},
    {255, 0, 0},
};
// clang-format on

constexpr ChannelDef kNone{};
// A published map takes its count of points from its table.
constexpr MapDef Published(const char* name) { return {name, 0, Source::kPublished, {kNone, kNone, kNone}}; }

// clang-format off
constexpr MapDef kMaps[kPseudoMapCount] = {
    {"Spot", 256, Source::kSpot, {kNone, kNone, kNone}},
    {"Spring", 64, Source::kChannels, {F([](double) { return 1.0; }), F([](double x) { return x; }), F([](double x) { return 1 - x; })}},
    {"Summer", 64, Source::kChannels, {F([](double x) { return x; }), F([](double x) { return 0.5 + 0.5 * x; }), F([](double) { return 0.4; })}},
    {"Autumn", 64, Source::kChannels, {F([](double) { return 1.0; }), F([](double x) { return x; }), F([](double) { return 0.0; })}},
    {"Winter", 11, Source::kChannels, {F([](double) { return 0.0; }), F([](double x) { return x; }), F([](double x) { return 1 - 0.5 * x; })}},
    {"Bone", 64, Source::kChannels,
     {F([](double x) { return (7 * x + H3(x)) / 8; }), F([](double x) { return (7 * x + H2(x)) / 8; }),
      F([](double x) { return (7 * x + H1(x)) / 8; })}},
    {"Jet", 256, Source::kChannels,
     {F([](double x) { return Clamp01(std::min(4 * x - 1.5, 4.5 - 4 * x)); }),
      F([](double x) { return Clamp01(std::min(4 * x - 0.5, 3.5 - 4 * x)); }),
      F([](double x) { return Clamp01(std::min(4 * x + 0.5, 2.5 - 4 * x)); })}},
    {"Rainbow", 64, Source::kChannels, {Knots(kRainbowR), Knots(kRainbowG), Knots(kRainbowB)}},
    {"Deepgreen", 64, Source::kChannels, {Knots(kLateRise), F([](double x) { return x; }), Knots(kEarlyRise)}},
    {"Ocean", 64, Source::kChannels, {Knots(kLateRise), Knots(kEarlyRise), F([](double x) { return x; })}},
    {"Cool", 64, Source::kChannels, {F([](double x) { return x; }), F([](double x) { return 1 - x; }), F([](double) { return 1.0; })}},
    {"Hsv", 64, Source::kChannels, {Knots(kHsvR), Knots(kHsvG), Knots(kHsvB)}},
    {"Pink", 64, Source::kChannels,
     {F([](double x) { return std::sqrt((2 * x + H1(x)) / 3); }), F([](double x) { return std::sqrt((2 * x + H2(x)) / 3); }),
      F([](double x) { return std::sqrt((2 * x + H3(x)) / 3); })}},
    {"Hot", 64, Source::kChannels,
     {F([](double x) { return Clamp01(2.5 * x); }), F([](double x) { return Clamp01(2.5 * x - 1); }),
      F([](double x) { return Clamp01(5 * x - 4); })}},
    {"Parula", 9, Source::kParula, {kNone, kNone, kNone}},
    Published("Magma"),
    Published("Inferno"),
    Published("Plasma"),
    Published("Viridis"),
    Published("Cividis"),
    Published("Twilight"),
    {"Twshifted", 0, Source::kShiftedTwilight, {kNone, kNone, kNone}},
    Published("Turbo"),
    {"Red", 2, Source::kChannels, {F([](double x) { return x; }), F([](double) { return 0.0; }), F([](double) { return 0.0; })}},
    {"Green", 2, Source::kChannels, {F([](double) { return 0.0; }), F([](double x) { return x; }), F([](double) { return 0.0; })}},
    {"Blue", 2, Source::kChannels, {F([](double) { return 0.0; }), F([](double) { return 0.0; }), F([](double x) { return x; })}},
};
// clang-format on

double KnotValue(const ChannelDef& c, int k) {
  // Covers entries at or past the last knot, where there is no segment to the right.
  if (k >= c.knots[c.knotCount - 1].entry) return c.knots[c.knotCount - 1].value;
  // Finds the last segment starting at or before k; the i + 2 bound keeps knot i + 1 in range. For
  // entry 30 of kRainbowR it stops at knots 26 and 37, giving 59/63 - 55/63 * 4/11 = 39/63.
  int i = 0;
  while (i + 2 < c.knotCount && c.knots[i + 1].entry <= k) ++i;
  const Knot a = c.knots[i], b = c.knots[i + 1];
  return a.value + (b.value - a.value) * (k - a.entry) / (b.entry - a.entry);
}

void FillChannels(const MapDef& def, float (*out)[kMaxPoints]) {
  for (int ch = 0; ch < 3; ++ch)
    for (int k = 0; k < def.count; ++k) {
      // x runs from 0 to exactly 1 over the points, so a map needs at least two. Winter has 11:
      // entry 5 gets x = 0.5 and the colour 0, 0.5, 0.75.
      const ChannelDef& c = def.ch[ch];
      out[ch][k] = static_cast<float>(c.formula ? c.formula(double(k) / (def.count - 1)) : KnotValue(c, k));
    }
}

void FillSpot(float (*out)[kMaxPoints]) {
  for (int ch = 0; ch < 3; ++ch) {
    out[ch][0] = static_cast<float>(kSpotFirst[ch] / 255.0);
    for (int j = 1; j <= 127; ++j)
      out[ch][2 * j - 1] = out[ch][2 * j] = static_cast<float>(kSpotColours[j - 1][ch] / 255.0);
    out[ch][255] = static_cast<float>(255 / 255.0);
  }
}

// The published table named `name` that fits the storage; null when none.
const PublishedMap* PublishedNamed(const char* name) {
  // The match is exact, case included, and the first one decides. Fewer than two points are
  // refused because the interpolation divides by count - 1.
  for (const PublishedMap& m : kPublishedMaps)
    if (std::strcmp(m.name, name) == 0) return m.count >= 2 && m.count <= kMaxPoints ? &m : nullptr;
  return nullptr;
}

// Entry k of the table, or with `shifted` entry (764 - k) mod 510 of
// twilight: the second half of the turn first, read backwards. Returns the
// count of points, 0 when there is no table.
int32_t FillPublished(const PublishedMap* m, bool shifted, float (*out)[kMaxPoints]) {
  if (!m) return 0;
  const int32_t n = m->count;
  // The published tables are indexed point first and the store channel first. With 510 points the
  // shifted index starts at 254, runs down to 0 at k = 254, jumps to 509 at k = 255 and ends at
  // 255. Adding n before the remainder keeps the dividend positive up to the last k.
  for (int ch = 0; ch < 3; ++ch)
    for (int32_t k = 0; k < n; ++k) out[ch][k] = m->rgb[shifted ? (n + n / 2 - 1 - k) % n : k][ch];
  return n;
}

// Plain storage, filled once on first use: nothing to destroy at unload.
struct MapStore {
  // `rows` holds pointers into `values`, so a filled store must stay where it is; a copy would
  // still point into the first one.
  float values[kPseudoMapCount][3][kMaxPoints];
  PseudoColorMap rows[kPseudoMapCount];
};

bool Fill(MapStore& s) {
  for (int m = 0; m < kPseudoMapCount; ++m) {
    const MapDef& def = kMaps[m];
    float(*v)[kMaxPoints] = s.values[m];
    if (def.source == Source::kChannels) FillChannels(def, v);
    if (def.source == Source::kSpot) FillSpot(v);
    if (def.source == Source::kParula)
      for (int ch = 0; ch < 3; ++ch) std::copy(kParula[ch], kParula[ch] + 9, v[ch]);
    int32_t count = def.count;
    if (def.source == Source::kPublished) count = FillPublished(PublishedNamed(def.name), false, v);
    if (def.source == Source::kShiftedTwilight) count = FillPublished(PublishedNamed("Twilight"), true, v);
    // A map without a table still gets its row, with its name, a count of 0 and null pointers;
    // BuildPseudoTables tests `r` to refuse it.
    const bool built = count > 0;
    s.rows[m] = {built ? v[0] : nullptr, built ? v[1] : nullptr, built ? v[2] : nullptr, count, def.name};
  }
  return true;
}

}  // namespace

// The number is the position in kMaps plus one: 1 is Spot and 26 is Blue. PseudoEnable holds this
// number in stored settings, so reordering kMaps would change which map a saved preset shows.
const PseudoColorMap* PseudoColorMapAt(int number) {
  if (number < 1 || number > kPseudoMapCount) return nullptr;
  // Static storage starts zeroed, so entries past a map's count read as 0. The initialiser of
  // `built` runs Fill exactly once, and a thread arriving meanwhile waits for it to finish; after
  // that the store is not written again here.
  static MapStore store;
  static const bool built = Fill(store);
  (void)built;
  return &store.rows[number - 1];
}

}  // namespace vantrel::pl
