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

// One colour model's sheet: its two rows and what they share.
struct Sheet {
  struct {
    uint16_t pid;
    const char* name;
    uint64_t flag;  // as the sheet gives it (completion may add implied bits)
  } rows[2];
  const char* internalName;
  uint8_t maxSpeed, defSpeed, previews, stills;
  float pixel;
  uint8_t mosaic, defCg;
  uint16_t gainMax;
  uint32_t expoMin, expoMax, expoDef;
  uint32_t wb[3];
  double matrix[9];
  ResolutionRow res[3];
};

void ExpectSheet(const Sheet& sheet, bool simulatorOnly = true) {
  for (const auto& r : sheet.rows) {
    SCOPED_TRACE(r.name);
    const ModelSlot* s = FindModelSlot(r.pid);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(r.name, Narrow(s->model.name));
    EXPECT_STREQ(sheet.internalName, s->internalName);
    EXPECT_EQ(r.flag, s->model.flag & r.flag);
    EXPECT_EQ(0u, s->model.flag & (r.flag & 0x40 ? 0x100 : 0x40));
    EXPECT_EQ(sheet.maxSpeed, s->model.maxspeed);
    EXPECT_EQ(sheet.defSpeed, s->defspeed);
    EXPECT_EQ(sheet.previews, s->model.preview);
    EXPECT_EQ(sheet.stills, s->model.still);
    EXPECT_FLOAT_EQ(sheet.pixel, s->model.xpixsz);
    EXPECT_FLOAT_EQ(sheet.pixel, s->model.ypixsz);
    EXPECT_EQ(sheet.mosaic, s->modeByteA);
    EXPECT_EQ(1u, s->curve);
    EXPECT_EQ(sheet.defCg, s->defcg);
    EXPECT_EQ(100u, s->gainMin);
    EXPECT_EQ(sheet.gainMax, s->gainMax);
    EXPECT_EQ(100u, s->gainDef);
    EXPECT_EQ(sheet.expoMin, s->expoMin);
    EXPECT_EQ(sheet.expoMax, s->expoMax);
    EXPECT_EQ(sheet.expoDef, s->expoDef);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(sheet.wb[i], s->wbGain[i]) << i;
    for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(sheet.matrix[i], s->colorMatrix[i]) << i;
    ASSERT_NE(nullptr, s->resTable);
    for (int i = 0; i < sheet.previews && i < 3; ++i) {
      EXPECT_EQ(sheet.res[i].width, s->resTable[i].width);
      EXPECT_EQ(sheet.res[i].height, s->resTable[i].height);
      EXPECT_EQ(sheet.res[i].fps, s->resTable[i].fps);
      EXPECT_EQ(sheet.res[i].pitchNum, s->resTable[i].pitchNum);  // the bin factor
    }
  }
  EXPECT_EQ(simulatorOnly, Group08SimulatorOnly(sheet.internalName));
}

TEST(Group8Rows, Mtr3cmos15620kpa) {
  ExpectSheet({{{0x128D, "MTR3CMOS15620KPA", 0x85042049}, {0x128E, "MTR3CMOS15620KPA(USB2.0)", 0x85042109}},
               "mtr3cmos15620kpa",
               3,
               3,
               3,
               3,
               3.3f,
               1,  // RGGB
               1,  // HCG
               3000,
               100,
               15000000,
               50000,
               {455, 256, 464},
               {1.827384, -0.596987, -0.230398, -0.394419, 1.95182, -0.557401, 0.122981, -0.70321, 1.580229},
               {{3952, 3952, 17, 1, 1}, {1976, 1976, 56, 2, 1}, {1316, 1316, 67, 3, 1}}});
}

TEST(Group8Rows, Mtr3cmos12310kpa) {
  ExpectSheet({{{0x132B, "MTR3CMOS12310KPA", 0x81042449}, {0x132C, "MTR3CMOS12310KPA(USB2.0)", 0x81042509}},
               "mtr3cmos12310kpa",
               2,
               2,
               3,
               3,
               1.55f,
               1,  // RGGB
               0,
               5000,
               244,
               15000000,
               10000,
               {508, 256, 409},
               {1.666768, 0.013143, -0.679911, -0.448046, 2.009899, -0.561853, -0.346213, -0.252238, 1.598451},
               {{4048, 3040, 16, 1, 1}, {2024, 1520, 50, 2, 1}, {1012, 760, 100, 4, 1}}});
}

TEST(Group8Rows, Mtr3cmos12500kpb) {
  ExpectSheet({{{0x14CA, "MTR3CMOS12500KPB", 0x85042049}, {0x14CB, "MTR3CMOS12500KPB(USB2.0)", 0x85042109}},
               "mtr3cmos12500kpb",
               2,
               2,
               2,
               2,
               2.0f,
               1,  // RGGB
               1,  // HCG
               5000,
               13,
               15000000,
               10000,
               {482, 256, 449},
               {1.497918, -0.447877, -0.050041, -0.555411, 2.162109, -0.606698, -0.024958, -0.884665, 1.909623},
               {{3536, 3536, 30, 1, 1}, {1768, 1768, 60, 2, 1}}});
}

// The colour twin of MTR3CMOS12290KMA with the board ISP.
TEST(Group8Rows, Mtr3ispm12290kpa) {
  ExpectSheet({{{0x118A, "MTR3ISPM12290KPA", 0x1081442449}, {0x118B, "MTR3ISPM12290KPA(USB2.0)", 0x1081442509}},
               "mtr3ispm12290kpa",
               2,
               2,
               2,
               2,
               3.45f,
               0,  // GBRG
               0,
               5000,
               20,
               15000000,
               10000,
               {468, 256, 490},
               {1.524979, -0.283296, -0.241683, -0.377614, 1.836539, -0.458925, 0.098343, -0.672711, 1.574368},
               {{4096, 3000, 24, 1, 1}, {2048, 1500, 47, 2, 1}}},
              false);
}

// MTR3CMOS12000KPA's sensor on a board with the ISP.
TEST(Group8Rows, Mtr3ispm12000kpa) {
  ExpectSheet({{{0x1134, "MTR3ISPM12000KPA", 0x81442041}, {0x1135, "MTR3ISPM12000KPA(USB2.0)", 0x81442101}},
               "mtr3ispm12000kpa",
               3,
               2,
               2,
               2,
               1.85f,
               3,  // GRBG
               0,
               5000,
               100,
               15000000,
               10000,
               {520, 256, 413},
               {1.623962, -0.55733, -0.066632, -0.269737, 1.727136, -0.457399, 0.125178, -0.725899, 1.600721},
               {{4000, 3000, 25, 1, 1}, {2048, 1080, 50, 2, 1}}});
}

TEST(Group8Rows, Mtr3cmos12290kpa) {
  ExpectSheet({{{0x14B4, "MTR3CMOS12290KPA", 0x450830C2449}, {0x14B5, "MTR3CMOS12290KPA(USB2.0)", 0x450830C2509}},
               "mtr3cmos12290kpa",
               9,
               9,
               3,
               3,
               2.74f,
               1,  // RGGB
               0,
               5000,
               12,
               15000000,
               2000,
               {592, 256, 497},
               {1.487655, -0.237005, -0.250651, -0.401775, 1.747072, -0.345297, 0.137823, -0.648191, 1.510368},
               {{4096, 3000, 28, 1, 1}, {2048, 1500, 100, 2, 1}, {1024, 750, 100, 4, 1}}});
}

TEST(Group8Rows, Mtr3cmos09020kpa) {
  ExpectSheet({{{0x12C7, "MTR3CMOS09020KPA", 0x10087044069}, {0x12C8, "MTR3CMOS09020KPA(USB2.0)", 0x10087044129}},
               "mtr3cmos09020kpa",
               3,
               3,
               4,
               4,
               3.76f,
               1,  // RGGB
               0,
               5000,
               13,
               15000000,
               10000,
               {555, 256, 443},
               {1.752276, -0.591399, -0.160876, -0.317302, 1.927348, -0.610046, 0.156112, -0.847088, 1.690976},
               {{3008, 3000, 40, 1, 1}, {2608, 1956, 40, 1, 1}, {1488, 1500, 60, 2, 1}}});
}

// The colour cameras of the 8176 x 5616 sensor: their sheets share all but
// ids, names and modes; every one of the eight modes is checked.
void ExpectColour8176(uint16_t usb3, const std::string& name, const char* internalName,
                      const ResolutionRow (&modes)[8]) {
  ExpectSheet(
      {{{usb3, name.c_str(), 0x83042449}, {static_cast<uint16_t>(usb3 + 1), (name + "(USB2.0)").c_str(), 0x83042509}},
       internalName,
       2,
       2,
       8,
       8,
       4.63f,
       3,  // GRBG
       0,
       5000,
       100,
       15000000,
       10000,
       {517, 256, 432},
       {1.636122, -0.283151, -0.352971, -0.384706, 1.974871, -0.590165, 0.051587, -0.559986, 1.508398},
       {modes[0], modes[1], modes[2]}});
  const ModelSlot* s = FindModelSlot(usb3);
  ASSERT_NE(nullptr, s);
  for (int i = 3; i < 8; ++i) {
    EXPECT_EQ(modes[i].width, s->resTable[i].width) << i;
    EXPECT_EQ(modes[i].height, s->resTable[i].height) << i;
    EXPECT_EQ(modes[i].fps, s->resTable[i].fps) << i;
    EXPECT_EQ(modes[i].pitchNum, s->resTable[i].pitchNum) << i;
  }
}

TEST(Group8Rows, Mtr3cmos46370kpa) {
  ExpectColour8176(0x1300, "MTR3CMOS46370KPA", "mtr3cmos46370kpa",
                   {{8176, 5616, 8, 1, 1},
                    {4088, 2808, 30, 1, 1},
                    {7408, 5556, 9, 1, 1},
                    {3704, 2778, 36, 1, 1},
                    {8176, 4320, 10, 1, 1},
                    {4096, 2160, 34, 1, 1},
                    {2048, 1080, 62, 2, 1},
                    {1360, 720, 86, 3, 1}});
  ExpectColour8176(0x1322, "MTR3CMOS46370KPA", "mtr3cmos46370kpa_r2",
                   {{8176, 5616, 8, 1, 1},
                    {4080, 2808, 30, 1, 1},
                    {7408, 5556, 9, 1, 1},
                    {3696, 2778, 36, 1, 1},
                    {8176, 4320, 10, 1, 1},
                    {4096, 2160, 34, 1, 1},
                    {2048, 1080, 62, 2, 1},
                    {1360, 720, 86, 3, 1}});
  ExpectColour8176(0x138E, "MTR3CMOS46370KPB", "mtr3cmos46370kpb",
                   {{8176, 5616, 8, 1, 1},
                    {4080, 2808, 30, 1, 1},
                    {7408, 5556, 9, 1, 1},
                    {3696, 2778, 36, 1, 1},
                    {8176, 4320, 10, 1, 1},
                    {4096, 2160, 34, 1, 1},
                    {2048, 1080, 62, 2, 1},
                    {1344, 720, 86, 3, 1}});
}

}  // namespace
}  // namespace vantrel
