// MTR3CMOS03150KPA, the colour twin of MTR3CMOS03150KMB: either of its rows
// opens the same camera, brings the sensor up from its own resolution table
// and, unlike the monochrome rows, switches on the board's white balance and
// colour matrix at the start.
#include <algorithm>

#include "support/group2_camera.h"

namespace vantrel::test {
namespace mtr3cmos03150kpa_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr sony::Row Brd(uint16_t reg, uint16_t value) { return {'B', reg, value}; }

bool Wrote(const std::vector<StampedRow>& rows, const sony::Row& row) {
  return std::any_of(rows.begin(), rows.end(), [&row](const StampedRow& r) { return r.row == row; });
}

TEST(Mtr3cmos03150kpa, BothRowsBringUpTheBinnedSensorAndTheColourStages) {
  const struct {
    uint16_t product;
    bool colour;
  } cases[] = {{0x15E3, true}, {0x15E4, true}, {0x15E1, false}, {0x15E2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.product);
    const std::vector<StampedRow> rows = StartWrites(c.product, 1);
    // The 2 x 2 mode, then its 1024 x 768 frame cropped on the board.
    // clang-format off
    ExpectFromFirst(rows,
                    {Brd(0x0400, 1), Brd(0x1005, 0x0000), Brd(0x1002, 0x0D11), {'K', 0, 0}, Brd(0x0800, 256),
                     Brd(0x0900, 768), Brd(0x0A00, 2), Brd(0x0B00, 9), {'K', 0, 0}},
                    false);
    // clang-format on
    EXPECT_EQ(c.colour, Wrote(rows, Brd(0xFC00, 1)));
    EXPECT_EQ(c.colour, Wrote(rows, Brd(0xF800, 1)));
  }
}

}  // namespace mtr3cmos03150kpa_test
}  // namespace vantrel::test
