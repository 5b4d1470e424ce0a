// The published pseudo-colour maps: choosing one builds its tables, and the
// grey levels 0, 128 and 255 take the published colours (each fraction x 255,
// truncated; twilight's 510 points put 128 between two of them).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "pipeline/core/pseudo_color.h"

namespace vantrel::pl {
namespace {

using Rgb = std::array<int, 3>;

TEST(PublishedMaps, GreyLevelsTakeThePublishedColours) {
  struct Case {
    uint8_t number;
    const char* name;
    Rgb at0, at128, at255;
  };
  const Case cases[] = {
      {16, "Magma", {0, 0, 3}, {182, 54, 121}, {251, 252, 191}},
      {17, "Inferno", {0, 0, 3}, {187, 55, 84}, {252, 254, 164}},
      {18, "Plasma", {12, 7, 134}, {203, 71, 119}, {239, 248, 33}},
      {19, "Viridis", {68, 1, 84}, {32, 144, 140}, {253, 231, 36}},
      {20, "Cividis", {0, 34, 77}, {124, 123, 120}, {253, 231, 55}},
      {21, "Twilight", {225, 216, 226}, {47, 19, 54}, {225, 216, 225}},
      {22, "Twshifted", {47, 19, 55}, {225, 216, 225}, {47, 20, 54}},
      {23, "Turbo", {48, 18, 59}, {164, 252, 59}, {122, 4, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PseudoColorMap* m = PseudoColorMapAt(c.number);
    ASSERT_NE(nullptr, m);
    EXPECT_STREQ(c.name, m->name);
    std::vector<uint8_t> t8;
    std::vector<uint16_t> t16;
    ASSERT_TRUE(BuildPseudoTables(c.number, 0, 0, 4096, 4095, t8, t16));
    ASSERT_EQ(768u, t8.size());
    EXPECT_EQ(3u * 4096, t16.size()) << "the 16-bit pipeline's form";
    const auto at = [&](int level) { return Rgb{t8[level], t8[256 + level], t8[512 + level]}; };
    EXPECT_EQ(c.at0, at(0));
    EXPECT_EQ(c.at128, at(128));
    EXPECT_EQ(c.at255, at(255));
  }
}

}  // namespace
}  // namespace vantrel::pl
