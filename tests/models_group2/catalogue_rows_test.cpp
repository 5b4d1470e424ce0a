// The catalogue rows of model groups 2 and 3 as their product sheets give
// them: every row in its slot order right after group 1's, completed with
// the block size, frame buffer and bit depth the sheets state, found by its
// product identifier; rows whose camera object is not built yet are listed
// but do not open.
#include <gtest/gtest.h>

#include <string>

#include "device/catalogue.h"
#include "models/group01/catalogue_rows.h"
#include "models/group02/catalogue_rows.h"
#include "models/group03/catalogue_rows.h"
#include "usb/discovery.h"

namespace vantrel {
namespace catalogue_rows_test {

struct RowCase {
  uint16_t pid;
  uint64_t flag;  // as registered, after completion
  uint32_t blockSize;
  uint32_t frameBytes;  // 0: not stated for the row
  uint8_t bitdepth;
};

// Group 2 (48 rows) then group 3 (56 rows), in slot order.
// clang-format off
constexpr RowCase kRows[] = {
      {0x15D3, 0x40887688249, 0x80000, 25022976, 16},
      {0x15D4, 0x40887688309, 0x40000, 25022976, 16},
      {0x12A9, 0x80876B24D9, 0x80000, 92747776, 12},
      {0x12AA, 0x80876B2599, 0x40000, 92747776, 12},
      {0x15CE, 0x90876B24D9, 0x80000, 14096384, 12},
      {0x15CF, 0x90876B2599, 0x40000, 14096384, 12},
      {0x157C, 0x488876B84D9, 0x80000, 16605184, 16},
      {0x157D, 0x488876B8599, 0x40000, 16605184, 16},
      {0x15ED, 0x400000085442409, 0x40000, 16605184, 12},
      {0x15EE, 0x800000085442409, 0x40000, 16605184, 12},
      {0x15BA, 0x85402459, 0x80000, 16605184, 12},
      {0x15BB, 0x85402519, 0x40000, 16605184, 12},
      {0x1556, 0x81042049, 0x80000, 39706624, 12},
      {0x1557, 0x81042109, 0x40000, 39706624, 12},
      {0x15D9, 0x50083684849, 0x80000, 18112512, 14},
      {0x15DA, 0x50083684909, 0x40000, 18112512, 14},
      {0x15DB, 0x488876B84C9, 0x80000, 16605184, 16},
      {0x15DC, 0x488876B8589, 0x40000, 16605184, 16},
      {0x15B2, 0x40887688259, 0x80000, 4163584, 16},
      {0x15B3, 0x40887688319, 0x40000, 4163584, 16},
      {0x1558, 0x40887688649, 0x80000, 8187904, 16},
      {0x1559, 0x40887688709, 0x40000, 8187904, 16},
      {0x157E, 0x40083682259, 0x80000, 16605184, 12},
      {0x157F, 0x40083682319, 0x40000, 16605184, 12},
      {0x15B4, 0x44083582059, 0x80000, 16605184, 12},
      {0x15B5, 0x44083582119, 0x40000, 16605184, 12},
      {0x15D0, 0x81282219, 0x40000, 4624384, 12},
      {0x1541, 0x1081682619, 0x40000, 799744, 12},
      {0x155C, 0x50887188459, 0x80000, 2637824, 16},
      {0x155D, 0x50887188519, 0x40000, 2637824, 16},
      {0x10C6, 0x45087182459, 0x80000, 4024064, 12},
      {0x10D3, 0x45087182519, 0x40000, 4024064, 12},
      {0x157A, 0x45083182459, 0x80000, 6307840, 12},
      {0x157B, 0x45083182519, 0x40000, 6307840, 12},
      {0x158A, 0x45083182459, 0x80000, 25182208, 12},
      {0x158B, 0x45083182519, 0x40000, 25182208, 12},
      {0x1570, 0x45083182479, 0x80000, 40444416, 12},
      {0x1571, 0x45083182539, 0x40000, 40444416, 12},
      {0x158C, 0x440875C2049, 0x80000, 0, 12},
      {0x158D, 0x440875C2109, 0x40000, 0, 12},
      {0x1552, 0x450C71C2449, 0x80000, 0, 12},
      {0x1553, 0x450C71C2509, 0x40000, 0, 12},
      {0x1554, 0x45087182479, 0x80000, 0, 12},
      {0x1555, 0x45087182539, 0x40000, 0, 12},
      {0x15DF, 0x450835C1049, 0x80000, 0, 10},
      {0x15E0, 0x450835C1109, 0x40000, 0, 10},
      {0x150B, 0x450C71C2449, 0x80000, 0, 12},
      {0x150C, 0x450C71C2509, 0x40000, 0, 12},
      {0x15E1, 0x45083182459, 0x80000, 0, 12},
      {0x15E2, 0x45083182519, 0x40000, 0, 12},
      {0x15E3, 0x450831C2449, 0x80000, 0, 12},
      {0x15E4, 0x450831C2509, 0x40000, 0, 12},
      {0x1576, 0x450835C2449, 0x80000, 0, 12},
      {0x1577, 0x450835C2509, 0x40000, 0, 12},
      {0x1582, 0x440875C2049, 0x80000, 0, 12},
      {0x1583, 0x440875C2109, 0x40000, 0, 12},
      {0x153D, 0x200450831C2449, 0x80000, 0, 12},
      {0x153E, 0x200450831C2509, 0x40000, 0, 12},
      {0x1453, 0x450875C8449, 0x80000, 20070400, 16},
      {0x15DD, 0x450C75C8449, 0x80000, 30105600, 16},
      {0x1454, 0x450875C8509, 0x40000, 20070400, 16},
      {0x15DE, 0x450C75C8509, 0x40000, 30105600, 16},
      {0x1572, 0x450831C2449, 0x80000, 16056832, 12},
      {0x1573, 0x450831C2509, 0x40000, 16056832, 12},
      {0x1580, 0x440875C2049, 0x80000, 16605184, 12},
      {0x1581, 0x440875C2109, 0x40000, 16605184, 12},
      {0x15C0, 0x440875C2049, 0x80000, 16605184, 12},
      {0x15C1, 0x440875C2109, 0x40000, 16605184, 12},
      {0x153B, 0x440875C8049, 0x80000, 50029568, 16},
      {0x153C, 0x440875C8109, 0x40000, 50029568, 16},
      {0x1578, 0x440871C2049, 0x80000, 25022976, 12},
      {0x1579, 0x440871C2109, 0x40000, 25022976, 12},
      {0x1574, 0x450831C2449, 0x80000, 40444416, 12},
      {0x1575, 0x450831C2509, 0x40000, 40444416, 12},
      {0x152F, 0x588871B84D9, 0x80000, 2637824, 16},
      {0x1530, 0x588871B8599, 0x40000, 2637824, 16},
      {0x15BC, 0x4C0871B24D9, 0x80000, 16605184, 12},
      {0x15BD, 0x4C0871B2599, 0x40000, 16605184, 12},
      {0x156C, 0x400875C4449, 0x80000, 23199232, 14},
      {0x156D, 0x400875C4509, 0x40000, 23199232, 14},
      // The sheet states 16 bits for these two rows, but their flags carry
      // RAW12 and no 16-bit format, and the completion rule gives 12.
      {0x1565, 0x40045087182459, 0x80000, 3536384, 12},
      {0x1566, 0x40045087182519, 0x40000, 3536384, 12},
      {0x1567, 0x450C71C2449, 0x80000, 5304576, 12},
      {0x1568, 0x450C71C2509, 0x40000, 5304576, 12},
      {0x156A, 0x450875C2449, 0x80000, 8331328, 12},
      {0x156B, 0x450875C2509, 0x40000, 8331328, 12},
      {0x15A4, 0x500875C2449, 0x80000, 91849216, 12},
      {0x15A5, 0x500875C2509, 0x40000, 91849216, 12},
      {0x15C6, 0x450831C2449, 0x80000, 16056832, 12},
      {0x15C7, 0x450831C2509, 0x40000, 16056832, 12},
      {0x15AE, 0x44087582459, 0x80000, 16605184, 12},
      {0x15AF, 0x44087582519, 0x40000, 16605184, 12},
      {0x15B0, 0x440875C2449, 0x80000, 16605184, 12},
      {0x15B1, 0x440875C2509, 0x40000, 16605184, 12},
      {0x15A8, 0x450831C2049, 0x80000, 40444416, 12},
      {0x15A9, 0x450831C2109, 0x40000, 40444416, 12},
      {0x15A2, 0x440835C2049, 0x80000, 41791744, 12},
      {0x15A3, 0x440835C2109, 0x40000, 41791744, 12},
      {0x1537, 0x44087988059, 0x80000, 51899648, 16},
      {0x1538, 0x44087988119, 0x40000, 51899648, 16},
      {0x154A, 0x54087188059, 0x80000, 51899648, 16},
      {0x154B, 0x54087188119, 0x40000, 51899648, 16},
      {0x152B, 0x440879C8049, 0x80000, 51899648, 16},
      {0x152C, 0x440879C8109, 0x40000, 51899648, 16},
};
// clang-format on
static_assert(sizeof(kRows) / sizeof(kRows[0]) == kGroup02RowCount + kGroup03RowCount, "every row of both groups");

TEST(Group2And3Rows, RegisteredInSlotOrderAfterGroupOne) {
  const ModelCatalogue& cat = Catalogue();
  for (size_t i = 0; i < sizeof(kRows) / sizeof(kRows[0]); ++i) {
    const RowCase& c = kRows[i];
    SCOPED_TRACE(testing::Message() << "row " << i << ", pid 0x" << std::hex << c.pid);
    const ModelSlot& s = cat.slot(kGroup01RowCount + i);
    ASSERT_TRUE(s.used());
    EXPECT_EQ(s.pid[0], c.pid);
    EXPECT_EQ(FindModelSlot(c.pid), &s);  // the first slot in slot order
    EXPECT_EQ(s.model.flag, c.flag);
    EXPECT_EQ(s.blockSize, c.blockSize);
    if (c.frameBytes) {
      EXPECT_EQ(s.frameBytes, c.frameBytes);
    }
    EXPECT_EQ(s.bitdepth, c.bitdepth);
    EXPECT_EQ(s.legacy.flag, static_cast<uint32_t>(c.flag));
  }
}

TEST(Group2And3Rows, TwinRowsDifferOnlyInNameIdentifierAndLink) {
  // A model's "(USB2.0)" row: its name is the first row's followed by the
  // suffix, the same internal name and values, bit 8 in place of bit 6.
  for (size_t i = 0; i + 1 < sizeof(kRows) / sizeof(kRows[0]); ++i) {
    const ModelSlot& a = Catalogue().slot(kGroup01RowCount + i);
    const ModelSlot& b = Catalogue().slot(kGroup01RowCount + i + 1);
    const std::u16string first(a.model.name), second(b.model.name);
    if (a.pidgroup != b.pidgroup || (second != first + u"(USB2.0)" && second != first + u"(USB3.0)")) continue;
    SCOPED_TRACE(testing::Message() << "row " << i);
    EXPECT_STREQ(a.internalName, b.internalName);
    EXPECT_EQ(a.resTable, b.resTable);
    EXPECT_EQ(a.model.preview, b.model.preview);
    EXPECT_EQ(a.expoMax, b.expoMax);
    EXPECT_EQ(a.gainMax, b.gainMax);
    EXPECT_EQ(a.factory, b.factory);
    const uint64_t links = modelflag::kUsb3 | modelflag::kUsb3OverUsb2 | modelflag::kUsb32 | modelflag::kUsb32OverUsb30;
    EXPECT_EQ(a.model.flag & ~links, b.model.flag & ~links);
  }
}

TEST(Group2And3Rows, ValuesTheSheetsSingleOut) {
  struct Case {
    uint16_t pid;
    uint32_t modes;  // resolution modes (defect tables)
    uint32_t still;
    uint16_t roiRects, hdrK, hdrB, hdrThreshold, heatMax, blackLevel;
  };
  // clang-format off
  const Case cases[] = {
      {0x1554, 3, 0, 0, 1, 0, 0, 0, 0},         // bin and skip: two resolutions, three modes
      {0x1565, 1, 0, 8, 393, 47, 4000, 0, 0},   // several rectangles and its own HDR defaults
      {0x156A, 2, 2, 2048, 1, 0, 0, 0, 0},
      {0x152F, 2, 2, 0, 1, 0, 0, 4, 0},         // fan, cooler and heater
      {0x15AE, 2, 0, 0, 1, 0, 0, 0, 1},         // the one default black level of its group
      {0x12A9, 5, 0, 0, 1, 0, 0, 4, 1},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pid 0x" << std::hex << c.pid);
    const ModelSlot* s = FindModelSlot(c.pid);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->defectnum, c.modes);
    EXPECT_EQ(s->model.still, c.still);
    EXPECT_EQ(s->maxRoiN, c.roiRects);
    EXPECT_EQ(s->modeWords.first, uint32_t{c.hdrK} | uint32_t{c.hdrB} << 16);
    EXPECT_EQ(s->modeWords.second, c.hdrThreshold);
    EXPECT_EQ(s->heatMax, c.heatMax);
    EXPECT_EQ(s->defblacklevel, c.blackLevel);
  }
  // The rows of one model with a second identifier each.
  EXPECT_EQ(FindModelSlot(0x153F), FindModelSlot(0x152B));
  EXPECT_EQ(FindModelSlot(0x1540), FindModelSlot(0x152C));
  // The second hardware variant's rows: RGB888 and so three bytes a pixel.
  EXPECT_EQ(FindModelSlot(0x15DD)->pidgroup, 2);
  EXPECT_EQ(FindModelSlot(0x1453)->pidgroup, 1);
}

}  // namespace catalogue_rows_test
}  // namespace vantrel
