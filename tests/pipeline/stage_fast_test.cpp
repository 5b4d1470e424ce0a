// The folded and vector forms of the raw-frame colour stages against the
// plain stages they replace, on random frames of both depths with 3 and 4
// samples per pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "pipeline/core/stages.h"
#include "pipeline/core/tone_tables.h"
#include "pipeline/kernels/color_output.h"
#include "pipeline/vignet_frames.h"
#include "simd_levels.h"

namespace vantrel::pl {
namespace {

struct Shape {
  int width, height;
  uint8_t spp;
};
// Odd widths leave a scalar tail and row padding; one row is narrower than a
// vector step.
constexpr Shape kShapes[] = {{37, 5, 3}, {37, 5, 4}, {64, 3, 3}, {3, 2, 4}, {1, 3, 3}};

template <typename T>
class StageFastTest : public ::testing::Test {
 protected:
  static constexpr uint32_t kValues = sizeof(T) == 1 ? 256 : 65536;
  std::mt19937 rng{1234};

  uint32_t Random(uint32_t max) { return std::uniform_int_distribution<uint32_t>(0, max)(rng); }
  std::vector<T> Image(const Shape& s) {
    std::vector<T> image(PaddedPitch<T>(size_t(s.width) * s.spp) * s.height);
    for (T& v : image) v = T(Random(kValues - 1));
    return image;
  }
  std::vector<T> Table() {
    std::vector<T> t(kValues);
    for (T& v : t) v = T(Random(kValues - 1));
    return t;
  }
};
using Depths = ::testing::Types<uint8_t, uint16_t>;
TYPED_TEST_SUITE(StageFastTest, Depths);

TYPED_TEST(StageFastTest, VignetVectorMatchesScalar) {
  using T = TypeParam;
  // Gains around 1, strong ones that clamp, negative, infinite and NaN.
  const std::vector<double> special = {
      1.0, 0.0, -3.0, 40.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
  for (const uint8_t depth : {uint8_t(sizeof(T) * 8), uint8_t(sizeof(T) == 1 ? 8 : 12)})
    for (const Shape& s : kShapes) {
      std::vector<double> gain(64);
      for (size_t i = 0; i < gain.size(); ++i)
        gain[i] = i < special.size() ? special[i] : 0.5 + double(this->Random(1000)) / 500.0;
      std::vector<int32_t> distance(size_t(s.width) * s.height);
      for (int32_t& d : distance) d = int32_t(this->Random(uint32_t(gain.size() - 1)));
      const std::vector<T> image = this->Image(s);
      for (const bool bgr : {false, true}) {
        std::vector<T> plain = image;
        ApplyVignet(plain.data(), s.width, s.height, distance.data(), gain.data(), depth, s.spp, bgr);
        for (const SimdLevel level : test::RunnableLevels()) {
          std::vector<T> fast = image;
          ApplyVignetAt(level, fast.data(), s.width, s.height, distance.data(), gain.data(), depth, s.spp, bgr);
          EXPECT_EQ(fast, plain) << test::LevelName(level) << " width " << s.width << " spp " << int(s.spp) << " bgr "
                                 << bgr;
        }
      }
    }
}

// A real frame's distance codes, in 32 and in 16 bits, whose groups of
// pixels mostly fetch their gains as one window of the table.
TYPED_TEST(StageFastTest, VignetVectorMatchesScalarOnFrameDistances) {
  using T = TypeParam;
  const uint8_t depth = sizeof(T) == 1 ? 8 : 12;
  for (const test::VignetFrame& s : test::VignetFrames()) {
    const std::vector<T> image = this->Image({s.width, s.height, s.spp});
    std::vector<T> plain = image;
    ApplyVignet(plain.data(), s.width, s.height, s.distance.data(), s.gain.data(), depth, s.spp, false);
    const std::vector<uint16_t> distance16(s.distance.begin(), s.distance.end());
    for (const SimdLevel level : test::RunnableLevels())
      for (const bool narrow : {false, true}) {
        std::vector<T> fast = image;
        ApplyVignetAt(level, fast.data(), s.width, s.height, s.distance.data(), s.gain.data(), depth, s.spp, false,
                      narrow ? distance16.data() : nullptr);
        EXPECT_EQ(fast, plain) << test::LevelName(level) << " width " << s.width << " amount " << s.amount
                               << " 16-bit distances " << narrow;
      }
  }
}

TYPED_TEST(StageFastTest, BayerTablesMatchBlackWhiteBalanceAndRawTable) {
  using T = TypeParam;
  const uint32_t last = this->kValues - 1;
  // 150 samples a row: two 64-sample permute steps and an odd remainder;
  // from 256 on the 64-sample shuffle steps where there are no permutes.
  // 16-bit rows go eight samples a step: 16 leaves no remainder, 11 and 150
  // an odd and an even one.
  for (uint8_t pattern = 0; pattern < 4; ++pattern)
    for (const uint32_t firstRow : {0u, 1u})
      for (const int width : {11, 16, 150, 301}) {
        const int height = 6;
        std::vector<T> frame(size_t(width) * height);
        for (T& v : frame) v = T(this->Random(last));
        const uint16_t offsets[3] = {uint16_t(this->Random(40)), 0, uint16_t(this->Random(40))};
        std::vector<T> wb[3] = {this->Table(), this->Table(), this->Table()};
        const std::vector<T> raw = this->Table();
        // The plain stages see the rows at their place in the whole frame.
        const uint8_t bandPattern = firstRow ? uint8_t(pattern ^ 2) : pattern;
        std::vector<T> plain = frame;
        SubtractBlackBayer(plain.data(), width, height, bandPattern, offsets);
        const LutRef<T> rgb[3] = {{wb[0].data(), last}, {wb[1].data(), last}, {wb[2].data(), last}};
        ApplyChannelLutBayer(plain.data(), width, height, bandPattern, rgb);
        for (T& v : plain) v = raw[v];

        std::vector<T> folded[3];
        for (int c = 0; c < 3; ++c) {
          folded[c].resize(this->kValues);
          for (uint32_t v = 0; v <= last; ++v) folded[c][v] = raw[wb[c][v > offsets[c] ? v - offsets[c] : 0]];
        }
        const T* const tables[3] = {folded[0].data(), folded[1].data(), folded[2].data()};
        std::vector<T> fast = frame;
        ApplyBayerTables(fast.data(), width, height, pattern, firstRow, tables);
        EXPECT_EQ(fast, plain) << "pattern " << int(pattern) << " first row " << firstRow;
        for (const SimdLevel level : test::RunnableLevels()) {
          fast = frame;
          ApplyBayerTablesAt(level, fast.data(), width, height, pattern, firstRow, tables);
          EXPECT_EQ(fast, plain) << test::LevelName(level) << " pattern " << int(pattern) << " first row " << firstRow
                                 << " width " << width;
        }
      }
}

// Colour output, then per-channel level tables and a common curve, against
// the same with the three folded into the output's last table.
TYPED_TEST(StageFastTest, FoldedColourTablesMatchTheStagesInTurn) {
  using T = TypeParam;
  const uint32_t n = this->kValues, last = n - 1;
  const std::vector<T> tone = this->Table(), curve = this->Table();
  const std::vector<T> level[3] = {this->Table(), this->Table(), this->Table()};
  std::vector<int32_t> products(9 * size_t(n));
  for (int32_t& v : products) v = int32_t(this->Random(1u << 22)) - (1 << 20);
  double hsb[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  struct Case {
    bool matrix;
    int contrast;
    bool bgr;
  };
  for (const Case k : {Case{true, 10, false}, Case{true, 0, true}, Case{false, 10, true}, Case{false, 0, false}})
    for (const Shape& s : kShapes) {
      const std::vector<T> image = this->Image(s);
      const uint8_t depth = sizeof(T) == 1 ? 8 : 12;
      ColorOutput<T> c{false, false,   false,    k.matrix, hsb,        tone.data(), products.data(),
                       n,     s.width, s.height, nullptr,  k.contrast, 100,         0,
                       128,   0,       depth,    s.spp,    k.bgr,      true};
      ASSERT_TRUE(ColorOutputEndsInTable(c));
      std::vector<T> plain = image;
      c.first = plain.data();
      ApplyColorOutput(c);
      const LutRef<T> rgb[3] = {{level[0].data(), last}, {level[1].data(), last}, {level[2].data(), last}};
      ApplyChannelLut3(plain.data(), s.width, s.height, rgb, s.spp, k.bgr);
      ApplyCommonLut(plain.data(), s.width, s.height, {curve.data(), last}, s.spp);

      std::vector<T> post[3];
      for (int ch = 0; ch < 3; ++ch) {
        post[ch].resize(n);
        ColorOutputLastTable(c, post[ch].data());
        for (T& v : post[ch]) v = curve[level[ch][v]];
      }
      const T* const tables[3] = {post[0].data(), post[1].data(), post[2].data()};
      std::vector<T> fast = image;
      c.first = fast.data();
      ApplyColorOutputThrough(c, tables);
      EXPECT_EQ(fast, plain) << "matrix " << k.matrix << " contrast " << k.contrast << " width " << s.width << " spp "
                             << int(s.spp);
    }
}

// The 16-bit mosaic tables of black level and white balance as the stage
// order folds them, with the white-balance tables computed over a new
// pipeline's identity (so that their entries above the depth's maximum are
// not products).
struct MosaicCase {
  uint8_t depth;
  int gains[3];
  uint16_t offsets[3];
};

struct Mosaic {
  std::vector<uint16_t> tables[3];
  BayerForm forms[3];
  uint32_t max;

  explicit Mosaic(const MosaicCase& k) : max((1u << k.depth) - 1) {
    std::vector<uint16_t> wb[3];
    for (auto& t : wb) {
      t.resize(65536);
      for (uint32_t v = 0; v < 65536; ++v) t[v] = uint16_t(v);
    }
    CalcWBGainLut(k.gains, wb[0].data(), wb[1].data(), wb[2].data(), k.depth);
    const int least = std::min({k.gains[0], k.gains[1], k.gains[2]});
    for (int c = 0; c < 3; ++c) {
      tables[c].resize(65536);
      for (uint32_t v = 0; v < 65536; ++v) tables[c][v] = wb[c][v > k.offsets[c] ? v - k.offsets[c] : 0];
      forms[c].offset = k.offsets[c];
      forms[c].factor = double(k.gains[c]) / least;
      forms[c].max = uint16_t(max);
    }
  }
  void Check(SimdLevel level) {
    for (int c = 0; c < 3; ++c) CheckBayerForm(level, tables[c].data(), forms[c]);
  }
};

// Samples over the depth's range with, every 23rd, one anywhere in 16 bits.
std::vector<uint16_t> MosaicFrame(int width, int height, uint32_t max, std::mt19937& rng) {
  std::vector<uint16_t> frame(size_t(width) * height);
  for (size_t i = 0; i < frame.size(); ++i) frame[i] = uint16_t(i % 23 == 5 ? rng() : rng() & max);
  return frame;
}

// Every pattern and both row parities of a band, widths with and without a
// remainder after the 16-sample steps, through the forms and the tables.
void ExpectFormsMatchTables(const Mosaic& m, SimdLevel level, std::mt19937& rng, const std::string& what) {
  const uint16_t* const tables[3] = {m.tables[0].data(), m.tables[1].data(), m.tables[2].data()};
  for (uint8_t pattern = 0; pattern < 4; ++pattern)
    for (const uint32_t firstRow : {0u, 1u})
      for (const int width : {5, 16, 37, 150}) {
        const int height = 3;
        const std::vector<uint16_t> frame = MosaicFrame(width, height, m.max, rng);
        std::vector<uint16_t> plain = frame, fast = frame;
        ApplyBayerTables(plain.data(), width, height, pattern, firstRow, tables);
        ApplyBayerTablesAt(level, fast.data(), width, height, pattern, firstRow, tables, m.forms);
        ASSERT_EQ(fast, plain) << what << " " << test::LevelName(level) << " pattern " << int(pattern) << " first row "
                               << firstRow << " width " << width;
      }
}

// Factors of 1 (no product), exact ones, and ones whose products land on
// whole numbers only up to rounding (10/3, 7/3, 1.1); offsets up to beyond
// the depth's maximum; rows where one colour, both or neither scale.
constexpr MosaicCase kMosaicCases[] = {
    {12, {256, 256, 256}, {4, 4, 4}},    {12, {300, 256, 420}, {0, 17, 64}}, {12, {1000, 300, 700}, {3, 0, 5}},
    {12, {330, 400, 300}, {9, 1, 4500}}, {8, {768, 256, 257}, {1, 2, 3}},    {16, {256, 512, 281}, {0, 40, 65535}},
    {16, {256, 256, 256}, {0, 7, 1000}},
};

TEST(BayerFormTest, ArithmeticMatchesTheTablesEntryByEntryAndOnFrames) {
  std::mt19937 rng(77);
  for (const MosaicCase& k : kMosaicCases) {
    Mosaic m(k);
    for (const SimdLevel level : test::RunnableLevels()) {
      m.Check(level);
      const std::string what = "depth " + std::to_string(k.depth) + " gains " + std::to_string(k.gains[0]) + " " +
                               std::to_string(k.gains[1]) + " " + std::to_string(k.gains[2]);
      for (int c = 0; c < 3; ++c) {
        // The products reach the maximum at the latest where the identity
        // above it begins.
        const uint32_t agrees = std::min(m.max + k.offsets[c] + 1, 65536u);
        EXPECT_EQ(m.forms[c].agrees, level >= SimdLevel::kAvx2 ? agrees : 0) << what << " colour " << c;
      }
      ExpectFormsMatchTables(m, level, rng, what);
    }
  }
}

// A table one entry off its form: the form covers the samples below it, and
// the frames still map as the tables do.
TEST(BayerFormTest, OneEntryOffEndsTheForm) {
  if (test::RunnableLevels().back() < SimdLevel::kAvx2) GTEST_SKIP() << "no AVX2";
  std::mt19937 rng(78);
  for (const MosaicCase& k : {kMosaicCases[0], kMosaicCases[2]}) {
    Mosaic m(k);
    for (const uint32_t entry : {0u, 1u, 18u, 4095u}) {
      for (auto& t : m.tables) t[entry] ^= 1;
      m.Check(SimdLevel::kAvx2);
      for (int c = 0; c < 3; ++c) EXPECT_EQ(m.forms[c].agrees, entry) << "colour " << c;
      ExpectFormsMatchTables(m, SimdLevel::kAvx2, rng, "entry " + std::to_string(entry));
      for (auto& t : m.tables) t[entry] ^= 1;
    }
  }
}

// 8-bit tables of black level alone, per colour, against the tables
// entry by entry: offsets of 0, small ones and the whole range; a table one
// entry off loses its form, and a row with one colour of each kind takes
// the look-ups. Widths with and without a remainder after the 32-sample
// steps, and past the 256 from which the look-ups go by vector.
TEST(BayerFormTest, EightBitBlackLevelAloneMatchesTheTables) {
  struct Case {
    uint16_t offsets[3];
    int offEntry;  // an entry of the blue table flipped, or -1
  };
  constexpr Case kCases[] = {{{4, 4, 4}, -1}, {{0, 1, 2}, -1}, {{255, 0, 17}, -1}, {{4, 4, 4}, 0}, {{3, 9, 1}, 200}};
  std::mt19937 rng(79);
  for (const Case& k : kCases) {
    std::vector<uint8_t> tables[3];
    BayerForm forms[3];
    for (int c = 0; c < 3; ++c) {
      tables[c].resize(256);
      for (uint32_t v = 0; v < 256; ++v) tables[c][v] = uint8_t(v > k.offsets[c] ? v - k.offsets[c] : 0);
      if (c == 2 && k.offEntry >= 0) tables[c][size_t(k.offEntry)] ^= 1;
      forms[c].offset = k.offsets[c];
      CheckBayerForm8(tables[c].data(), forms[c]);
      EXPECT_EQ(forms[c].agrees, c == 2 && k.offEntry >= 0 ? 0u : 256u) << "colour " << c;
    }
    const uint8_t* const t[3] = {tables[0].data(), tables[1].data(), tables[2].data()};
    for (const SimdLevel level : test::RunnableLevels())
      for (uint8_t pattern = 0; pattern < 4; ++pattern)
        for (const uint32_t firstRow : {0u, 1u})
          for (const int width : {5, 32, 37, 300}) {
            const int height = 3;
            std::vector<uint8_t> frame(size_t(width) * height);
            for (uint8_t& v : frame) v = uint8_t(rng());
            std::vector<uint8_t> plain = frame, fast = frame;
            ApplyBayerTables(plain.data(), width, height, pattern, firstRow, t);
            ApplyBayerTablesAt(level, fast.data(), width, height, pattern, firstRow, t, forms);
            ASSERT_EQ(fast, plain) << test::LevelName(level) << " offsets " << k.offsets[0] << " " << k.offsets[1]
                                   << " " << k.offsets[2] << " pattern " << int(pattern) << " first row " << firstRow
                                   << " width " << width;
          }
  }
}

}  // namespace
}  // namespace vantrel::pl
