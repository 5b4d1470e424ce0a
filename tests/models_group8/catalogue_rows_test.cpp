// The catalogue rows of model group 8 as the product sheets give them, found
// by their product identifiers: each model's USB 3 row and its USB 2.0 twin,
// which differs in name, identifier and link bit.
#include <gtest/gtest.h>

#include <string>

#include "device/catalogue.h"
#include "models/group08/catalogue_rows.h"

namespace vantrel {
namespace catalogue_rows_test {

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

TEST(Group8Rows, Mtr3ispm18150kpa) {
  ExpectSheet({{{0x1252, "MTR3ISPM18150KPA", 0x81042041}, {0x1253, "MTR3ISPM18150KPA(USB2.0)", 0x81042101}},
               "mtr3ispm18150kpa",
               2,
               2,
               3,
               3,
               1.2f,
               3,  // GRBG
               0,
               1500,
               100,
               15000000,
               50000,
               {460, 256, 398},
               {1.926617, -0.440986, -0.485631, -0.37096, 2.223381, -0.852421, -0.032924, -0.576148, 1.609072},
               {{4880, 3720, 17, 1, 1}, {2448, 1836, 40, 2, 1}, {1632, 1224, 50, 3, 1}}},
              false);
}

TEST(Group8Rows, Mtr3ispm20220kpa) {
  ExpectSheet({{{0x1254, "MTR3ISPM20220KPA", 0x81042041}, {0x1255, "MTR3ISPM20220KPA(USB2.0)", 0x81042101}},
               "mtr3ispm20220kpa",
               2,
               2,
               3,
               3,
               1.2f,
               3,  // GRBG
               0,
               1500,
               100,
               15000000,
               50000,
               {485, 256, 400},
               {1.00636, -0.38296, 0.3766, -0.163862, 1.082637, 0.081225, 0.033635, -0.434575, 1.40094},
               {{5200, 3888, 17, 1, 1}, {2592, 1944, 40, 2, 1}, {1728, 1296, 50, 3, 1}}},
              false);
}

TEST(Group8Rows, Mtr3cmos24290kpa) {
  ExpectSheet({{{0x13AD, "MTR3CMOS24290KPA", 0x83442049}, {0x13AE, "MTR3CMOS24290KPA(USB2.0)", 0x83442109}},
               "mtr3cmos24290kpa",
               2,
               2,
               3,
               3,
               1.12f,
               1,  // RGGB
               0,
               2200,
               34,
               15000000,
               10000,
               {507, 256, 442},
               {1.522808, -0.482767, -0.040041, -0.208417, 1.625005, -0.416588, 0.103885, -0.675087, 1.571202},
               {{4928, 4928, 6, 1, 1}, {2464, 2464, 12, 2, 1}, {1648, 1648, 100, 3, 1}}});
}

TEST(Group8Rows, Mtr3cmos20210kpc) {
  ExpectSheet({{{0x14B8, "MTR3CMOS20210KPC", 0x450830C2449}, {0x14B9, "MTR3CMOS20210KPC(USB2.0)", 0x450830C2509}},
               "mtr3cmos20210kpc",
               9,
               9,
               3,
               3,
               2.74f,
               1,  // RGGB
               0,
               5000,
               30,
               15000000,
               2000,
               {592, 256, 497},
               {1.487655, -0.237005, -0.250651, -0.401775, 1.747072, -0.345297, 0.137823, -0.648191, 1.510368},
               {{4496, 4496, 17, 1, 1}, {2240, 2240, 17, 2, 1}, {1120, 1120, 17, 4, 1}}});
}

// Five resolutions, and the byte that only this model's rows set.
TEST(Group8Rows, Mtr3cmos20880kpa) {
  ExpectSheet({{{0x1256, "MTR3CMOS20880KPA", 0x85042049}, {0x1257, "MTR3CMOS20880KPA(USB2.0)", 0x85042109}},
               "mtr3cmos20880kpa",
               3,
               3,
               5,
               5,
               3.3f,
               1,  // RGGB
               1,  // HCG
               3000,
               100,
               15000000,
               50000,
               {455, 256, 464},
               {1.827384, -0.596987, -0.230398, -0.394419, 1.95182, -0.557401, 0.122981, -0.70321, 1.580229},
               {{5280, 3954, 17, 1, 1}, {3952, 3952, 17, 1, 1}, {2640, 1976, 56, 2, 1}}});
  for (const uint16_t pid : {0x1256, 0x1257}) {
    const ModelSlot* s = FindModelSlot(pid);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(1u, s->modeByteC);
    const ResolutionRow more[] = {{1760, 1316, 67, 3, 1}, {584, 438, 190, 9, 1}};
    for (int i = 0; i < 2; ++i) {
      const ResolutionRow& r = s->resTable[3 + i];
      EXPECT_EQ(more[i].width, r.width);
      EXPECT_EQ(more[i].height, r.height);
      EXPECT_EQ(more[i].fps, r.fps);
      EXPECT_EQ(more[i].pitchNum, r.pitchNum);
      EXPECT_EQ(more[i].pitchDen, r.pitchDen);
    }
  }
}

TEST(Group8Rows, Mtr3cmos31360kpa) {
  ExpectSheet({{{0x1312, "MTR3CMOS31360KPA", 0x83042449}, {0x1313, "MTR3CMOS31360KPA(USB2.0)", 0x83042509}},
               "mtr3cmos31360kpa",
               2,
               2,
               3,
               3,
               4.63f,
               3,  // GRBG
               0,
               5000,
               100,
               15000000,
               10000,
               {514, 256, 441},
               {1.540006, -0.349292, -0.190714, -0.352472, 1.842235, -0.489763, 0.077588, -0.610632, 1.533044},
               {{5600, 5600, 8, 1, 1}, {2800, 2800, 30, 1, 1}, {1400, 1400, 30, 2, 1}}});
}

TEST(Group8Rows, Mtr3cmos31360kpaR2) {
  ExpectSheet({{{0x1324, "MTR3CMOS31360KPA", 0x83042449}, {0x1325, "MTR3CMOS31360KPA(USB2.0)", 0x83042509}},
               "mtr3cmos31360kpa_r2",
               2,
               2,
               3,
               3,
               4.63f,
               3,  // GRBG
               0,
               5000,
               100,
               15000000,
               10000,
               {514, 256, 441},
               {1.540006, -0.349292, -0.190714, -0.352472, 1.842235, -0.489763, 0.077588, -0.610632, 1.533044},
               {{5568, 5568, 8, 1, 1}, {2784, 2784, 30, 1, 1}, {1392, 1392, 30, 2, 1}}});
}

TEST(Group8Rows, Mtr3ispm19850kpa) {
  ExpectSheet({{{0x1122, "MTR3ISPM19850KPA", 0x81442041}, {0x1123, "MTR3ISPM19850KPA(USB2.0)", 0x81442101}},
               "mtr3ispm19850kpa",
               2,
               2,
               3,
               3,
               2.4f,
               0,  // GBRG
               0,
               5000,
               264,
               15000000,
               10000,
               {502, 256, 436},
               {1.376664, -0.300068, -0.076595, -0.193335, 1.282028, -0.088693, 0.068079, -0.578624, 1.510545},
               {{5440, 3648, 15, 1, 1}, {2736, 1824, 50, 2, 1}, {1824, 1216, 60, 3, 1}}},
              false);
}

// Four rows: the second variant's (RGB888 from the board, variant code 2)
// differ in identifier, flag 0x40000000 and variant code alone.
TEST(Group8Rows, Mtr3ispm19850kpb) {
  for (const bool rgb : {false, true}) {
    const uint64_t rgbFlag = rgb ? 0x40000000 : 0;
    ExpectSheet({{{rgb ? uint16_t{0x15D7} : uint16_t{0x1328}, "MTR3ISPM19850KPB", 0x4083042041 | rgbFlag},
                  {rgb ? uint16_t{0x15D8} : uint16_t{0x1329}, "MTR3ISPM19850KPB(USB2.0)", 0x4083042101 | rgbFlag}},
                 "mtr3ispm19850kpb",
                 9,
                 9,
                 3,
                 3,
                 2.4f,
                 1,  // RGGB
                 0,
                 5000,
                 264,
                 15000000,
                 10000,
                 {502, 256, 436},
                 {1.376664, -0.300068, -0.076595, -0.193335, 1.282028, -0.088693, 0.068079, -0.578624, 1.510545},
                 {{5440, 3648, 18, 1, 1}, {2736, 1824, 50, 2, 1}, {1824, 1216, 60, 3, 1}}},
                false);
    // Each list's array lives as long as the list it was made for: pick the
    // array, not a copy of one of two temporary lists.
    static constexpr uint16_t kRgbIds[] = {0x15D7, 0x15D8}, kMonoIds[] = {0x1328, 0x1329};
    for (const uint16_t pid : rgb ? kRgbIds : kMonoIds) {
      const ModelSlot* s = FindModelSlot(pid);
      ASSERT_NE(nullptr, s);
      EXPECT_EQ(rgb ? 2u : 1u, s->pidgroup) << pid;
      EXPECT_EQ(0u, s->model.flag & (rgb ? 0 : 0x40000000)) << pid;
    }
  }
}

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

}  // namespace catalogue_rows_test
}  // namespace vantrel
