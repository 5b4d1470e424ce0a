// The catalogue rows of model group 8 as the product sheets give them, found
// by their product identifiers: each model's USB 3 row and its USB 2.0 twin,
// which differs in name, identifier and link bit.
#include <gtest/gtest.h>

#include <string>

#include "device/catalogue.h"
#include "models/group08/catalogue_rows.h"

namespace vantrel {
namespace {

std::string Narrow(const char16_t* text) {
  std::string out;
  for (; text && *text; ++text) out.push_back(static_cast<char>(*text));
  return out;
}

TEST(Group8Rows, Mtr3cmos15620kpa) {
  const struct {
    uint16_t pid;
    const char* name;
    uint64_t flag;  // as the sheet gives it (completion may add implied bits)
  } rows[] = {
      {0x128D, "MTR3CMOS15620KPA", 0x85042049},
      {0x128E, "MTR3CMOS15620KPA(USB2.0)", 0x85042109},
  };
  const double matrix[9] = {1.827384,  -0.596987, -0.230398, -0.394419, 1.95182,
                            -0.557401, 0.122981,  -0.70321,  1.580229};
  const ResolutionRow res[3] = {{3952, 3952, 17, 1, 1}, {1976, 1976, 56, 2, 1}, {1316, 1316, 67, 3, 1}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const ModelSlot* s = FindModelSlot(r.pid);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(r.name, Narrow(s->model.name));
    EXPECT_STREQ("mtr3cmos15620kpa", s->internalName);
    EXPECT_EQ(r.flag, s->model.flag & r.flag);
    EXPECT_EQ(0u, s->model.flag & (r.flag & 0x40 ? 0x100 : 0x40));
    EXPECT_EQ(3u, s->model.maxspeed);
    EXPECT_EQ(3u, s->defspeed);
    EXPECT_EQ(3u, s->model.preview);
    EXPECT_EQ(3u, s->model.still);
    EXPECT_FLOAT_EQ(3.3f, s->model.xpixsz);
    EXPECT_FLOAT_EQ(3.3f, s->model.ypixsz);
    EXPECT_EQ(1u, s->modeByteA);  // RGGB
    EXPECT_EQ(1u, s->curve);
    EXPECT_EQ(1u, s->defcg);  // HCG
    EXPECT_EQ(100u, s->gainMin);
    EXPECT_EQ(3000u, s->gainMax);
    EXPECT_EQ(100u, s->gainDef);
    EXPECT_EQ(100u, s->expoMin);
    EXPECT_EQ(15000000u, s->expoMax);
    EXPECT_EQ(50000u, s->expoDef);
    EXPECT_EQ(455u, s->wbGain[0]);
    EXPECT_EQ(256u, s->wbGain[1]);
    EXPECT_EQ(464u, s->wbGain[2]);
    for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(matrix[i], s->colorMatrix[i]) << i;
    ASSERT_NE(nullptr, s->resTable);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(res[i].width, s->resTable[i].width);
      EXPECT_EQ(res[i].height, s->resTable[i].height);
      EXPECT_EQ(res[i].fps, s->resTable[i].fps);
      EXPECT_EQ(res[i].pitchNum, s->resTable[i].pitchNum);
    }
  }
  EXPECT_TRUE(Group08SimulatorOnly("mtr3cmos15620kpa"));
}

}  // namespace
}  // namespace vantrel
