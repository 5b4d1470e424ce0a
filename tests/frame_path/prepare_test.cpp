// Frame preparation before the pipeline: packed samples expanded in place
// (within the front buffer's room), and complementary-colour mosaics turned
// into Bayer samples with their mixes clamped to the sample depth.
#include <cstring>

#include "camera/gmcy_bayer.h"
#include "frame_path/frame_camera.h"
#include "pipeline/core/pixel_format.h"

namespace vantrel::test {
namespace {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new SimEnvironment);

using Model = CFrameModel<68, 100000>;

uint16_t Sample(const std::vector<uint8_t>& b, size_t i) { return static_cast<uint16_t>(b[2 * i] | b[2 * i + 1] << 8); }

TEST(FramePreparation, PackedSamplesAreExpandedOverTheCropSize) {
  FrameCamera<Model> c(modelflag::kRaw12Pack | modelflag::kMono, 12);
  auto b = c.NewBuffer();
  FrontBuffer& f = b->frame;
  f.pixelFormat = pl::kRaw12Pack;
  f.trailerBytes = 68;
  const uint8_t group[3] = {0xAB, 0xCD, 0xEF};                            // samples 0xDAB and 0xEFC
  for (int g = 0; g < 8; ++g) std::memcpy(&b->storage[3 * g], group, 3);  // 4 x 4 samples
  c.camera->NormalizeFrame(&f, 4, 4);
  for (size_t i = 0; i < 16; ++i) EXPECT_EQ(Sample(b->storage, i), i % 2 ? 0xEFC : 0xDAB) << i;

  // A buffer without room for the expanded samples and the trailer is left as it came.
  std::vector<uint8_t> before(b->storage.begin(), b->storage.begin() + 64);
  f.size = 2 * 4 * 4 + 67;
  c.camera->NormalizeFrame(&f, 4, 4);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), b->storage.begin()));
}

// A flat complementary mosaic has no colour terms: P = t, Q = 2t, R = t.
template <typename T>
void ExpectFlat(const std::vector<T>& out, uint32_t w, uint32_t h, T p, T q, T r) {
  for (uint32_t y = 0; y < h; ++y)
    for (uint32_t x = 0; x < w; ++x) {
      const T want = y % 2 == 0 ? (x % 2 == 0 ? p : q) : (x % 2 == 0 ? q : r);
      ASSERT_EQ(out[y * w + x], want) << x << ", " << y;
    }
}

TEST(GmcyToBayer, FlatFramesGiveTheThreeMixesClampedToTheDepth) {
  constexpr uint32_t w = 8, h = 6;
  std::vector<uint8_t> in8(w * h, 100), out8(w * h, 0);
  GmcyToBayer8(in8.data(), out8.data(), w, h);
  ExpectFlat<uint8_t>(out8, w, h, 100, 200, 100);
  std::vector<uint8_t> bright(w * h, 200);
  GmcyToBayer8(bright.data(), out8.data(), w, h);
  ExpectFlat<uint8_t>(out8, w, h, 200, 255, 200);
  std::vector<uint16_t> in12(w * h, 3000), out12(w * h, 0);
  GmcyToBayer12(in12.data(), out12.data(), w, h);
  ExpectFlat<uint16_t>(out12, w, h, 3000, 4095, 3000);
}

TEST(GmcyToBayer, ColourTermsSwapNegationAndBorders) {
  constexpr uint32_t w = 4, h = 6;
  std::vector<uint8_t> in(w * h, 0);
  const uint8_t row2[] = {20, 0, 60, 0}, row3[] = {0, 10, 50, 0};
  std::memcpy(&in[2 * w], row2, w);
  std::memcpy(&in[3 * w], row3, w);
  std::vector<uint8_t> out(w * h, 0xEE);
  GmcyToBayer8(in.data(), out.data(), w, h);
  // Row 2, column 1 (rows 2 and 4): e = 40 - 0, f = 0, negated for the odd
  // column; t = 60 / 4 = 15; an even row's odd column is Q = 2t + f - e = 70.
  EXPECT_EQ(out[2 * w + 1], 70);
  EXPECT_EQ(out[2 * w + 3], 70);  // last column = column w - 3
  EXPECT_EQ(out[2 * w + 2], 0);   // P = 2(-60) + 15 clamps at 0
  EXPECT_EQ(out[2 * w + 0], out[2 * w + 2]);
  // Row 3, column 1 (rows 3 and 5): e = 15, f = 0, swapped (row 3 of 4)
  // and negated: f = -15; an odd row's odd column is R = t - 2f - e/2 = 45.
  EXPECT_EQ(out[3 * w + 1], 45);
  // Rows 0, 1 and the last two copy their converted neighbours.
  for (uint32_t x = 0; x < w; ++x) {
    EXPECT_EQ(out[0 * w + x], out[2 * w + x]);
    EXPECT_EQ(out[1 * w + x], out[3 * w + x]);
    EXPECT_EQ(out[4 * w + x], out[2 * w + x]);
    EXPECT_EQ(out[5 * w + x], out[3 * w + x]);
  }
}

TEST(GmcyToBayer, FramesTooSmallForTheRowPairsAreCopied) {
  // Fewer than six rows leave rows the conversion never writes; such a
  // frame is passed on unchanged rather than with stale scratch rows.
  std::vector<uint8_t> in(8 * 5), out(8 * 5, 0xEE);
  for (size_t i = 0; i < in.size(); ++i) in[i] = static_cast<uint8_t>(i);
  GmcyToBayer8(in.data(), out.data(), 8, 5);
  EXPECT_EQ(out, in);
}

constexpr uint64_t kCanSkip = 0x20;

TEST(DefectList, RecordOfEachResolutionAndSkipMode) {
  const struct {
    uint64_t flags;
    uint32_t res, skip, index;
  } cases[] = {
      {0, 1, 0, 1},
      {kCanSkip, 0, 1, 0},
      {kCanSkip, 1, 0, 1},  // binned record of resolution 1
      {kCanSkip, 1, 1, 2},  // skipped record of resolution 1
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.flags << " " << k.res << " " << k.skip);
    FrameCamera<Model> c(modelflag::kRaw8 | modelflag::kMono | k.flags, 8);
    c.pl().skip = k.skip;
    EXPECT_EQ(&c.pl().DefectListFor(k.res, false), &c.pl().defects[k.index]);
    EXPECT_EQ(&c.pl().DefectListFor(k.res, true), &c.pl().defects[k.index]);  // no offsets
  }
}

// Entries at the frame's corners, shifted by the device's window offsets
// and kept inside the 64 x 48 resolution.
TEST(DefectList, AdjustedListsFollowTheWindowOffsets) {
  const struct {
    std::vector<uint16_t> words;
    int16_t x0, y0, x1, y1;  // the two entries after the shift
  } cases[] = {
      {{3, 0xFFFE}, 3, 3, 63, 0},         // one pair for every resolution: +3, -2
      {{5, 1, 0, 0}, 5, 6, 63, 2},        // one pair per preview resolution, row 0
      {{0, 0, 9, 9, 9, 9}, 0, 5, 62, 1},  // one pair per record: record 0 has none
      {{1, 1, 1}, 0, 5, 62, 1},           // an odd count: no shift
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.words.size());
    FrameCamera<Model> c;
    c.row.defectnum = 3;
    c.camera->words = k.words;
    c.pl().defectOffsets = 1;
    c.pl().defects[0].entries = {pl::DefectEntry{0, 5, {}, {}, 0, 0}, pl::DefectEntry{62, 1, {}, {}, 0, 0}};
    const DefectRecord& list = c.pl().DefectListFor(0, true);
    ASSERT_EQ(list.entries.size(), 2u);
    EXPECT_EQ(list.entries[0].x, k.x0);
    EXPECT_EQ(list.entries[0].y, k.y0);
    EXPECT_EQ(list.entries[1].x, k.x1);
    EXPECT_EQ(list.entries[1].y, k.y1);
    EXPECT_EQ(c.pl().defects[0].entries[0].x, 0);  // the stored list stays as read
    EXPECT_EQ(&c.pl().DefectListFor(0, false), &c.pl().defects[0]);
  }
}

}  // namespace
}  // namespace vantrel::test
