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

TEST(Group7Rows, Mtr3cmos46370kma) {
  const struct {
    uint16_t pid;
    const char* name;
    uint64_t flag;
  } rows[] = {
      {0x12E6, "MTR3CMOS46370KMA", 0x87402459},
      {0x12E7, "MTR3CMOS46370KMA(USB2.0)", 0x87402519},
  };
  const uint32_t sizes[][3] = {{8256, 5616, 8}, {4128, 2808, 30}, {2048, 1080, 30}, {1360, 720, 30}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const ModelSlot* s = FindModelSlot(r.pid);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(r.name, Narrow(s->model.name));
    EXPECT_STREQ("mtr3cmos46370kma", s->internalName);
    EXPECT_EQ(r.flag, s->model.flag & r.flag);
    EXPECT_EQ(0u, s->model.flag & (r.flag & 0x40 ? 0x100 : 0x40));
    EXPECT_EQ(2u, s->model.maxspeed);
    EXPECT_EQ(2u, s->defspeed);
    EXPECT_EQ(4u, s->model.preview);
    EXPECT_EQ(4u, s->model.still);
    EXPECT_FLOAT_EQ(2.315f, s->model.xpixsz);
    EXPECT_FLOAT_EQ(2.315f, s->model.ypixsz);
    EXPECT_EQ(4u, s->modeByteA);  // monochrome
    EXPECT_EQ(1u, s->defcg);      // high conversion gain
    EXPECT_EQ(1u, s->defblacklevel);
    EXPECT_EQ(100u, s->gainMin);
    EXPECT_EQ(4000u, s->gainMax);
    EXPECT_EQ(100u, s->expoMin);
    EXPECT_EQ(15000000u, s->expoMax);
    EXPECT_EQ(10000u, s->expoDef);
    ASSERT_NE(nullptr, s->resTable);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(sizes[i][0], s->resTable[i].width);
      EXPECT_EQ(sizes[i][1], s->resTable[i].height);
      EXPECT_EQ(sizes[i][2], s->resTable[i].fps);
    }
  }
  EXPECT_TRUE(Group07SimulatorOnly("mtr3cmos46370kma"));
}

TEST(Group7Rows, Mtr3cmos07840kpa) {
  const struct {
    uint16_t pid;
    const char* name;
    uint64_t flag;
  } rows[] = {
      {0x1314, "MTR3CMOS07840KPA", 0x87044449},
      {0x1315, "MTR3CMOS07840KPA(USB2.0)", 0x87044509},
  };
  const uint32_t sizes[][3] = {{2800, 2800, 30}, {1376, 1376, 140}, {688, 688, 140}};
  const double matrix[9] = {1.636122,  -0.283151, -0.352971, -0.384706, 1.974871,
                            -0.590165, 0.051587,  -0.559986, 1.508398};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const ModelSlot* s = FindModelSlot(r.pid);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(r.name, Narrow(s->model.name));
    EXPECT_STREQ("mtr3cmos07840kpa", s->internalName);
    EXPECT_EQ(r.flag, s->model.flag & r.flag);
    EXPECT_EQ(0u, s->model.flag & (r.flag & 0x40 ? 0x100 : 0x40));
    EXPECT_EQ(2u, s->model.maxspeed);
    EXPECT_EQ(2u, s->defspeed);
    EXPECT_EQ(3u, s->model.preview);
    EXPECT_EQ(3u, s->model.still);
    EXPECT_FLOAT_EQ(4.63f, s->model.xpixsz);
    EXPECT_FLOAT_EQ(4.63f, s->model.ypixsz);
    EXPECT_EQ(2u, s->modeByteA);  // BGGR
    EXPECT_EQ(1u, s->curve);
    EXPECT_EQ(1u, s->defcg);  // high conversion gain
    EXPECT_EQ(100u, s->gainMin);
    EXPECT_EQ(5000u, s->gainMax);
    EXPECT_EQ(100u, s->expoMin);
    EXPECT_EQ(15000000u, s->expoMax);
    EXPECT_EQ(10000u, s->expoDef);
    for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(matrix[i], s->colorMatrix[i]);
    EXPECT_EQ(517u, s->wbGain[0]);
    EXPECT_EQ(256u, s->wbGain[1]);
    EXPECT_EQ(432u, s->wbGain[2]);
    ASSERT_NE(nullptr, s->resTable);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(sizes[i][0], s->resTable[i].width);
      EXPECT_EQ(sizes[i][1], s->resTable[i].height);
      EXPECT_EQ(sizes[i][2], s->resTable[i].fps);
    }
  }
  EXPECT_TRUE(Group07SimulatorOnly("mtr3cmos07840kpa"));
}

}  // namespace
}  // namespace vantrel
