// The catalogue rows of model group 7 as the product sheets give them, found
// by their product identifiers: each model's USB 3 row and its USB 2.0 twin,
// which differs in name, identifier and link bit.
#include <gtest/gtest.h>

#include <string>

#include "device/catalogue.h"
#include "models/group07/catalogue_rows.h"

namespace vantrel {
namespace {

std::string Narrow(const char16_t* text) {
  std::string out;
  for (; text && *text; ++text) out.push_back(static_cast<char>(*text));
  return out;
}

TEST(Group7Rows, EveryFieldOfEachRow) {
  const struct {
    uint16_t pid;
    const char* name;
    uint64_t flag;  // as the sheet gives it (completion may add implied bits)
  } rows[] = {
      {0x1201, "MTR3CMOS12290KMA", 0x1081002459},
      {0x1202, "MTR3CMOS12290KMA(USB2.0)", 0x1081002519},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const ModelSlot* s = FindModelSlot(r.pid);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(r.name, Narrow(s->model.name));
    EXPECT_STREQ("mtr3cmos12290kma", s->internalName);
    EXPECT_EQ(r.flag, s->model.flag & r.flag);
    EXPECT_EQ(0u, s->model.flag & (r.flag & 0x40 ? 0x100 : 0x40));
    EXPECT_EQ(2u, s->model.maxspeed);
    EXPECT_EQ(2u, s->defspeed);
    EXPECT_EQ(2u, s->model.preview);
    EXPECT_EQ(2u, s->model.still);
    EXPECT_FLOAT_EQ(3.45f, s->model.xpixsz);
    EXPECT_FLOAT_EQ(3.45f, s->model.ypixsz);
    EXPECT_EQ(4u, s->modeByteA);  // monochrome
    EXPECT_EQ(100u, s->gainMin);
    EXPECT_EQ(5000u, s->gainMax);
    EXPECT_EQ(100u, s->gainDef);
    EXPECT_EQ(20u, s->expoMin);
    EXPECT_EQ(15000000u, s->expoMax);
    EXPECT_EQ(10000u, s->expoDef);
    ASSERT_NE(nullptr, s->resTable);
    EXPECT_EQ(4096u, s->resTable[0].width);
    EXPECT_EQ(3000u, s->resTable[0].height);
    EXPECT_EQ(24u, s->resTable[0].fps);
    EXPECT_EQ(2048u, s->resTable[1].width);
    EXPECT_EQ(1500u, s->resTable[1].height);
    EXPECT_EQ(47u, s->resTable[1].fps);
  }
  EXPECT_FALSE(Group07SimulatorOnly("mtr3cmos12290kma"));
}

}  // namespace
}  // namespace vantrel

namespace vantrel {
namespace {

TEST(Group7Rows, Mtr3cmos19850kmaRows) {
  const struct {
    uint16_t pid;
    const char* name;
    uint64_t flag;
  } rows[] = {
      {0x11DE, "MTR3CMOS19850KMA", 0x81002059},
      {0x11DF, "MTR3CMOS19850KMA(USB2.0)", 0x81002119},
  };
  const uint32_t sizes[4][3] = {{5440, 3648, 17}, {4080, 2160, 40}, {2736, 1824, 50}, {1824, 1216, 60}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const ModelSlot* s = FindModelSlot(r.pid);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(r.name, Narrow(s->model.name));
    EXPECT_STREQ("mtr3cmos19850kma", s->internalName);
    EXPECT_EQ(r.flag, s->model.flag & r.flag);
    EXPECT_EQ(0u, s->model.flag & (r.flag & 0x40 ? 0x100 : 0x40));
    EXPECT_EQ(2u, s->model.maxspeed);
    EXPECT_EQ(2u, s->defspeed);
    EXPECT_EQ(4u, s->model.preview);
    EXPECT_EQ(4u, s->model.still);
    EXPECT_FLOAT_EQ(2.4f, s->model.xpixsz);
    EXPECT_FLOAT_EQ(2.4f, s->model.ypixsz);
    EXPECT_EQ(4u, s->modeByteA);
    EXPECT_EQ(100u, s->gainMin);
    EXPECT_EQ(5000u, s->gainMax);
    EXPECT_EQ(100u, s->expoMin);
    EXPECT_EQ(60000000u, s->expoMax);
    EXPECT_EQ(10000u, s->expoDef);
    ASSERT_NE(nullptr, s->resTable);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(sizes[i][0], s->resTable[i].width);
      EXPECT_EQ(sizes[i][1], s->resTable[i].height);
      EXPECT_EQ(sizes[i][2], s->resTable[i].fps);
    }
  }
  EXPECT_FALSE(Group07SimulatorOnly("mtr3cmos19850kma"));
}

}  // namespace
}  // namespace vantrel

namespace vantrel {
namespace {

TEST(Group7Rows, Mtr3cmos06290kmaRow) {
  const ModelSlot* s = FindModelSlot(0x136E);
  ASSERT_NE(nullptr, s);
  EXPECT_EQ("MTR3CMOS06290KMA", Narrow(s->model.name));
  EXPECT_STREQ("mtr3cmos06290kma", s->internalName);
  EXPECT_EQ(0x82083001419u, s->model.flag & 0x82083001419u);
  EXPECT_EQ(0u, s->model.flag & 0x0C00000000000140u);  // no link bit: one row, no USB 2.0 twin
  EXPECT_EQ(nullptr, FindModelSlot(0x136F));
  EXPECT_EQ(2u, s->model.maxspeed);
  EXPECT_EQ(2u, s->defspeed);
  EXPECT_EQ(2u, s->model.preview);
  EXPECT_EQ(2u, s->model.still);
  EXPECT_FLOAT_EQ(2.4f, s->model.xpixsz);
  EXPECT_EQ(4u, s->modeByteA);
  EXPECT_EQ(100u, s->lightSourceMax);
  EXPECT_EQ(100u, s->gainMin);
  EXPECT_EQ(5000u, s->gainMax);
  EXPECT_EQ(8u, s->expoMin);
  EXPECT_EQ(15000000u, s->expoMax);
  EXPECT_EQ(10000u, s->expoDef);
  ASSERT_NE(nullptr, s->resTable);
  EXPECT_EQ(3072u, s->resTable[0].width);
  EXPECT_EQ(2048u, s->resTable[0].height);
  EXPECT_EQ(1536u, s->resTable[1].width);
  EXPECT_EQ(1024u, s->resTable[1].height);
  EXPECT_EQ(60u, s->resTable[1].fps);
  EXPECT_TRUE(Group07SimulatorOnly("mtr3cmos06290kma"));
}

}  // namespace
}  // namespace vantrel
