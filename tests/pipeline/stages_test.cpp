#include "pipeline/core/stages.h"

#include <gtest/gtest.h>

#include <numeric>
#include <utility>
#include <vector>

#include "pipeline/core/tone_tables.h"

namespace vantrel::pl {
namespace {

TEST(Stages, BayerBlackLevelPerSiteColour) {
  std::vector<uint8_t> f(4 * 4, 100);
  const uint16_t offsets[3] = {10, 20, 30};                 // R, G, B
  SubtractBlackBayer<uint8_t>(f.data(), 4, 4, 1, offsets);  // R G / G B
  EXPECT_EQ(std::vector<uint8_t>(f.begin(), f.begin() + 8), (std::vector<uint8_t>{90, 80, 90, 80, 80, 70, 80, 70}));
  std::vector<uint16_t> g = {5, 500};
  const uint16_t big[3] = {400, 400, 400};
  SubtractBlackBayer<uint16_t>(g.data(), 2, 1, 0, big);
  EXPECT_EQ(g, (std::vector<uint16_t>{0, 100}));  // floored, never wrapped
}

TEST(Stages, ColourBlackLevelAndChannelTablesFollowByteOrder) {
  const uint16_t offsets[3] = {1, 2, 3};
  for (bool bgr : {false, true}) {
    std::vector<uint8_t> img = {50, 50, 50, 0};  // one pixel, 3 samples, padded to 4 bytes
    SubtractBlackColor<uint8_t>(img.data(), 1, 1, offsets, 3, bgr);
    EXPECT_EQ(img[0], bgr ? 47 : 49);
    EXPECT_EQ(img[1], 48);
    EXPECT_EQ(img[2], bgr ? 49 : 47);
    EXPECT_EQ(img[3], 0);
  }
  uint8_t tables[3][256];
  for (int k = 0; k < 3; ++k)
    for (int i = 0; i < 256; ++i) tables[k][i] = static_cast<uint8_t>(k * 10 + 1);
  const LutRef<uint8_t> rgb[3] = {{tables[0], 255}, {tables[1], 255}, {tables[2], 255}};
  std::vector<uint8_t> px = {7, 7, 7, 7, 7, 7, 7, 9};  // two pixels of 4 samples
  ApplyChannelLut3<uint8_t>(px.data(), 2, 1, rgb, 4, true);
  EXPECT_EQ(px, (std::vector<uint8_t>{21, 11, 1, 7, 21, 11, 1, 9}));
}

TEST(Stages, GreyAndCommonTables) {
  uint8_t t[256];
  for (int i = 0; i < 256; ++i) t[i] = static_cast<uint8_t>(255 - i);
  std::vector<uint8_t> img = {10, 20, 30, 0};
  ApplyGreyLut<uint8_t>(img.data(), 1, 1, {t, 255}, 3);
  EXPECT_EQ(img, (std::vector<uint8_t>{245, 245, 245, 0}));
  img = {10, 20, 30, 0};
  ApplyCommonLut<uint8_t>(img.data(), 1, 1, {t, 255}, 3);
  EXPECT_EQ(img, (std::vector<uint8_t>{245, 235, 225, 0}));
}

// Zero-padded 16-bit samples run up to 65535 while a 12-bit table has 4096
// entries: the look-up clamps the index to the table.
TEST(Stages, LookupNeverReadsPastTheTable) {
  std::vector<uint16_t> table(4096);
  std::iota(table.begin(), table.end(), 0);
  std::vector<uint16_t> frame = {65535, 4096, 4095, 3};
  const LutRef<uint16_t> rgb[3] = {{table.data(), 4095}, {table.data(), 4095}, {table.data(), 4095}};
  ApplyChannelLutBayer<uint16_t>(frame.data(), 2, 2, 1, rgb);
  EXPECT_EQ(frame, (std::vector<uint16_t>{4095, 4095, 4095, 3}));
  std::vector<uint16_t> grey = {60000, 1};
  ApplyGreyLut<uint16_t>(grey.data(), 2, 1, {table.data(), 4095}, 1);
  EXPECT_EQ(grey[0], 4095);
}

TEST(Stages, VignettingAtUnitGain) {
  std::vector<int32_t> dist(2 * 2);
  std::vector<double> gain(size_t(VignetGainCount(2, 2)) + 1);
  CalcVignetTable(0, 0.125, 2, 2, dist.data(), gain.data());
  std::vector<uint8_t> img(8 * 2, 0);  // 2 x 2 pixels, 3 samples, rows of 8 bytes
  for (int i : {0, 1, 2}) img[i] = 100;
  ApplyVignet<uint8_t>(img.data(), 2, 2, dist.data(), gain.data(), 8, 3, false);
  EXPECT_EQ(img[0], 99);
  EXPECT_EQ(img[1], 99);
  EXPECT_EQ(img[2], 99);
  EXPECT_EQ(img[3], 0);  // black stays black
  EXPECT_EQ(img[6], 0);  // row padding untouched
  const std::vector<uint8_t> before = img;
  ApplyVignet<uint8_t>(img.data(), 2, 2, nullptr, gain.data(), 8, 3, false);
  EXPECT_EQ(img, before);
}

// Red and blue weigh differently in the luma that vignetting scales: the
// colour (R 200, G 100, B 20) at gain 0.5 becomes (130, 30, 0) whichever
// sample holds red.
TEST(Stages, VignettingFindsRedByByteOrder) {
  const int32_t distance[1] = {0};
  const double gain[1] = {0.5};
  for (const bool bgr : {false, true}) {
    std::vector<uint8_t> img = {200, 100, 20, 7};  // R, G, B; a fourth sample kept
    if (bgr) std::swap(img[0], img[2]);
    ApplyVignet<uint8_t>(img.data(), 1, 1, distance, gain, 8, 4, bgr);
    const std::vector<uint8_t> want = bgr ? std::vector<uint8_t>{0, 30, 130, 7} : std::vector<uint8_t>{130, 30, 0, 7};
    EXPECT_EQ(img, want) << "bgr " << bgr;
    std::vector<uint16_t> deep = {800, 400, 80};  // the same colour at 10 bits: scaled by four
    if (bgr) std::swap(deep[0], deep[2]);
    ApplyVignet<uint16_t>(deep.data(), 1, 1, distance, gain, 10, 3, bgr);
    const std::vector<uint16_t> deepWant =
        bgr ? std::vector<uint16_t>{0, 149, 549} : std::vector<uint16_t>{549, 149, 0};
    EXPECT_EQ(deep, deepWant) << "bgr " << bgr;
  }
}

}  // namespace
}  // namespace vantrel::pl
