// The offset list (slot 64) of the cooled I/O boards' models, read from
// their documentation: the colour 1600 x 1100 model reports two words of
// all ones from board version word 259 on and an empty list before it; the
// colour 5440 x 3648 model of the earlier board two zeros at any version;
// the mono models none.
#include <gtest/gtest.h>

#include <vector>

#include "support/cmos_camera.h"
#include "vantrel_sim.h"

namespace vantrel::test {
namespace cooled_io_offsets_test {

TEST(CooledIoOffsets, ByModelAndBoardVersion) {
  const struct {
    const char* name;
    uint16_t product;
    uint16_t version;  // the board's version word (0xFE00), read at the open
    std::vector<uint16_t> words;
  } cases[] = {
      {"ATR3CMOS01760KPB below 259", 0x147D, 258, {}},
      {"ATR3CMOS01760KPB at 259", 0x147D, 259, {0xFFFF, 0xFFFF}},
      {"ATR3CMOS01760KPB above 259", 0x147D, 0x0400, {0xFFFF, 0xFFFF}},
      {"ATR3CMOS01760KMB", 0x147B, 0x0400, {}},
      {"ATR3CMOS19850KPB", 0x13F2, 1, {0, 0}},
      {"ATR3CMOS19850KMB", 0x13F0, 0x0400, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    static uint16_t version;
    version = c.version;
    CmosCamera cam(c.product, [](VsimConfig& v) { v.boardVersion = version; });
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    const WordList list = cam.Dev().GetWordList();
    ASSERT_EQ(c.words.size(), list.count);
    for (uint16_t i = 0; i < list.count; ++i) EXPECT_EQ(c.words[i], list.value[i]) << i;
  }
}

}  // namespace cooled_io_offsets_test
}  // namespace vantrel::test
