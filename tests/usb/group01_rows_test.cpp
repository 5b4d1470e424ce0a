#include "models/group01/catalogue_rows.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace vantrel {
namespace {

struct RowCase {
  uint16_t pid;
  uint64_t flag;  // after completion
  uint32_t width, height, preview, blockSize, frameBytes;
  uint8_t bitdepth;
};

TEST(Group01Rows, CompletedRowsFoundByProductIdentifier) {
  const RowCase cases[] = {
      {0x132A, 0x80000011, 720, 540, 1, 262144, 720 * 540 + 8192, 8},
      {0x1153, 0x1081082119, 1920, 1200, 1, 262144, 1920 * 1200 * 2 + 16384, 12},
      {0x1152, 0x1081082059, 1920, 1200, 1, 524288, 1920 * 1200 * 2 + 16384, 12},
      {0x117E, 0x1081482459, 720, 540, 1, 262144, 720 * 540 * 2 + 16384, 12},
      {0x804D, 0x1080080014, 748, 578, 1, 95744, 440536, 8},
      {0x804C, 0x1080080014, 748, 578, 1, 95744, 928944, 8},
      {0x805A, 0x1300080004, 748, 576, 1, 95744, 925952, 12},
      {0x1150, 0x81084051, 3072, 2048, 2, 524288, 3072 * 2048 * 2 + 16384, 14},
      {0x14BC, 0x40887688259, 3840, 2160, 2, 524288, 3840 * 2160 * 2 + 16384, 16},
      {0x14E5, 0x45083582079, 1920, 1200, 9, 524288, 1920 * 1200 * 2 + 16384, 12},
      {0x1522, 0x20045083182459, 4096, 3000, 3, 524288, 4096 * 3000 * 2 + 16384, 12},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.pid);
    const ModelSlot* s = FindModelSlot(c.pid);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->model.flag, c.flag);
    EXPECT_EQ(s->model.res[0].width, c.width);
    EXPECT_EQ(s->model.res[0].height, c.height);
    EXPECT_EQ(s->model.preview, c.preview);
    EXPECT_EQ(s->blockSize, c.blockSize);
    EXPECT_EQ(s->frameBytes, c.frameBytes);
    EXPECT_EQ(s->bitdepth, c.bitdepth);
  }
}

TEST(Group01Rows, SecondIdentifierAndTwinRows) {
  EXPECT_EQ(FindModelSlot(0x1220), FindModelSlot(0x117C));
  const ModelSlot* usb3 = FindModelSlot(0x1152);
  const ModelSlot* usb2 = FindModelSlot(0x1153);
  ASSERT_TRUE(usb3 && usb2);
  EXPECT_STREQ(usb3->internalName, usb2->internalName);
  EXPECT_NE(std::u16string(usb3->model.name), std::u16string(usb2->model.name));
  EXPECT_EQ(usb3->expoMin, usb2->expoMin);
  EXPECT_EQ(usb3->gainMax, usb2->gainMax);
}

TEST(Group01Rows, ModelConstants) {
  const ModelSlot* m40 = FindModelSlot(0x1511);
  ASSERT_NE(m40, nullptr);
  EXPECT_EQ(m40->maxRoiN, 8);
  EXPECT_EQ(m40->modeWords.first, 393u | (47u << 16));
  EXPECT_EQ(m40->modeWords.second, 4000);
  const ModelSlot* m41 = FindModelSlot(0x14E5);
  EXPECT_EQ(m41->defskip, 1);
  EXPECT_EQ(m41->rawOffset, 1);
  const ModelSlot* m25 = FindModelSlot(0x804B);
  EXPECT_EQ(m25->defpixelformat, 9);
  EXPECT_EQ(m25->field, 2);
  EXPECT_EQ(m25->wbGain[2], 480u);
  EXPECT_DOUBLE_EQ(m25->colorMatrix[8], 1.354184);
  const ModelSlot* mono = FindModelSlot(0x132A);
  EXPECT_EQ(mono->modeByteA, 4);
  EXPECT_EQ(mono->colorMatrix[0], 0.0);  // monochrome rows store no colour data
  EXPECT_EQ(FindModelSlot(0x128C)->defres, 1);
  EXPECT_EQ(FindModelSlot(0x14D0)->reserved3, 8u);
  EXPECT_EQ(FindModelSlot(0x110F)->triggerTimeout[1], 4000);
}

TEST(Group01Rows, NamesFollowTheCatalogueRules) {
  std::set<std::u16string> names;
  std::set<std::string> classes;
  std::map<std::string, ModelFactory> factories;
  for (const ModelSlot& row : kGroup01Rows) {
    names.insert(row.model.name);
    classes.insert(row.internalName);
    // Both rows of one model build the same object, or neither builds one yet.
    const auto known = factories.emplace(row.internalName, row.factory).first;
    EXPECT_EQ(known->second, row.factory) << row.internalName;
  }
  // 70 rows; three groups of models share a display name (2, 3 and 2 models).
  EXPECT_EQ(names.size(), 70u - 1 - 2 - 1);
  EXPECT_EQ(classes.size(), 46u);
  EXPECT_EQ(std::u16string(FindModelSlot(0x1107)->model.name), FindModelSlot(0x1381)->model.name);
}

}  // namespace
}  // namespace vantrel
