// MTR3ISPM06290KPA's boards read from its documentation: by FPGA version
// word the start's board mode (2 among the set-up from 0x0501, the mode
// before the mode's table below it, after it up to 0x0FFF, never from
// 0x1000), 0xEE00 (0x0200 to 0x0FFF), 0xBE00 (0x0600 to 0x0FFF) and the
// hardware sharpening's capability (from 0x0600); by feature byte the
// full-height window's first row (y + 8 up to 49, else 4088 - y).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/sony_bulk_camera.h"
#include "vantrel_sim.h"

namespace vantrel::test {
namespace mtr3ispm06290kpa_board_test {

using sony::Row;

constexpr uint16_t kUsb3 = 0x111A;

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }

size_t Find(const std::vector<StampedRow>& rows, const Row& row) {
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].row == row) return i;
  return rows.size();
}

TEST(Mtr3ispm06290kpaBoards, StartAndCapabilitiesByVersion) {
  const struct {
    uint16_t version;
    bool modeTwo, modeFirst, modeLast, stream, focus;
    uint32_t caps;
  } cases[] = {
      {0x0500, false, true, false, true, false, 0x20000},   {0x0501, true, false, true, true, false, 0x20000},
      {0x0600, true, false, true, true, true, 0x20008},     {0x0FFF, true, false, true, true, true, 0x20008},
      {0x1000, false, false, false, false, false, 0x20008},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    static uint16_t word;
    word = c.version;
    CmosCamera cam(kUsb3, [](VsimConfig& v) { v.versionWord = word; });
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
    const std::vector<StampedRow> rows = SonyWrites(cam);
    const size_t modeTable = Find(rows, S(0x300D, 2)), end = rows.size();
    ASSERT_LT(modeTable, end);
    EXPECT_EQ(c.modeTwo, Find(rows, B(0x2000, 2)) < end);
    const size_t mode = Find(rows, B(0x2000, 0));
    EXPECT_EQ(c.modeFirst, mode < modeTable);
    EXPECT_EQ(c.modeLast, mode < end && mode > modeTable);
    EXPECT_EQ(c.stream, Find(rows, B(0xEE00, 1)) < end);
    EXPECT_EQ(c.focus, Find(rows, B(0xBE00, 14)) < end);
    // Phase 4 and demosaic 2 again on the boards of 0x0200 to 0x0FFF.
    EXPECT_EQ(c.version <= 0x0FFF ? 2 : 1,
              std::count_if(rows.begin(), rows.end(), [](const StampedRow& r) { return r.row == B(0xF400, 4); }));
    EXPECT_EQ(c.caps, cam.Dev().GetCaps());
    cam.Api()->StopCamera();
  }
}

TEST(Mtr3ispm06290kpaBoards, FullHeightWindowByFeatureByte) {
  const struct {
    uint8_t feature;
    uint16_t firstRow;  // of a full-height window at y = 0
  } cases[] = {{49, 8}, {50, 4088}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int{c.feature});
    static uint8_t feature;
    feature = c.feature;
    CmosCamera cam(kUsb3, [](VsimConfig& v) { v.fpgaVersion = feature; });
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
    const std::vector<StampedRow> rows = SonyWrites(cam);
    size_t at = Find(rows, S(0x319D, 0)) + 1;
    ExpectRows(rows, {S(0x31A0, c.firstRow & 0xFF), S(0x31A1, c.firstRow >> 8)}, &at);
    cam.Api()->StopCamera();
  }
}

}  // namespace mtr3ispm06290kpa_board_test
}  // namespace vantrel::test
