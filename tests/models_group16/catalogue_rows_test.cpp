// The catalogue rows of model group 16 as the product sheets give them,
// right after the groups registered before it: the cooled monochrome
// 2048 x 2048 model's, the cooled colour 6064 x 4040 model's and the cooled
// 9568 x 6380 models' and the two cooled colour 4128 x 2808 models' USB
// 3.0 rows and their twins, every row found by its
// product identifier and completed with the bit depth, block size and frame
// buffer that follow from its flags.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>

#include "models/group16/catalogue_rows.h"
#include "models/registry.h"
#include "support/catalogue_rows_check.h"

namespace vantrel {
namespace catalogue_rows_test {

using rowcheck::ModelValues;

// Each model: identifiers, final flags, bit depth, block sizes in KiB, frame
// buffer bytes; speed, preview and still counts, fan levels, I/O lines,
// pixel pitch, highest gain, exposure limits; mosaic, curve, conversion gain,
// pixel format, low noise, cooler on, fan off at close, anti-shutter, regions,
// TEC voltage limit, heater levels, black level, HDR defaults, cooler target;
// colour data; resolutions. The frame buffer: flag bit 13 (12 bits) asks for
// twice the largest frame and 0x4000.
// clang-format off
const ModelValues kGroup16[] = {
    {"ATR3CMOS04190KMG", {0x12EE, 0x12EF}, {0x88871B24D9, 0x88871B2599}, 12, {512, 256}, 8404992,
     3, 2, 0, 4, 4, 6.5f, 2100, {11, 3600000000, 10000},
     4, 0, 0, 0, 0, 1, 1, 0, 0, 140, {4, 4}, 0, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{2048, 2048, 44, 1, 1}, {1024, 1024, 44, 2, 1}}},
    {"ATR3CMOS04190KMH", {0x12F0, 0x12F1}, {0x88871B24D9, 0x88871B2599}, 12, {512, 256}, 8404992,
     3, 2, 0, 4, 4, 6.5f, 2100, {50, 3600000000, 10000},
     4, 0, 0, 0, 0, 1, 1, 0, 0, 140, {4, 4}, 0, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{2048, 2048, 43, 1, 1}, {1024, 1024, 43, 2, 1}}},
    {"ATR3CMOS04190KMI", {0x12F2, 0x12F3}, {0x80871B24D9, 0x80871B2599}, 12, {512, 256}, 8404992,
     3, 2, 0, 4, 4, 11.0f, 800, {50, 3600000000, 10000},
     4, 0, 0, 0, 0, 1, 1, 0, 0, 140, {4, 4}, 0, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{2048, 2048, 44, 1, 1}, {1024, 1024, 44, 2, 1}}},
    {"ATR3CMOS24500KPB", {0x12EC, 0x12ED}, {0x180871F44C9, 0x180871F4589}, 14, {512, 256}, 49013504,
     2, 3, 3, 4, 4, 5.94f, 10000, {150, 3600000000, 10000},
     1, 1, 0, 0, 1, 1, 1, 0, 0, 140, {4, 4}, 0, {1, 0, 0}, 100,
     {425, 256, 401}, {1.826568, -0.537915, -0.288654, -0.421263, 2.123287, -0.702024, -0.033063, -0.655622, 1.688685},
     {{6064, 4040, 15, 1, 1}, {3024, 2012, 40, 2, 1}, {2016, 1342, 116, 3, 1}}},
    // Flag bit 15 (16 bits): twice the largest frame and 0x4000.
    {"ATR3CMOS61040KPA", {0x12E8, 0x12E9}, {0x180871F84C9, 0x180871F8589}, 16, {512, 256}, 122104064,
     2, 4, 4, 4, 4, 3.76f, 10000, {150, 3600000000, 10000},
     3, 1, 1, 0, 1, 1, 1, 0, 0, 140, {4, 4}, 0, {1, 0, 0}, 100,
     {526, 256, 425}, {1.750139, -0.486023, -0.264116, -0.240908, 1.899065, -0.658157, 0.07809, -0.603084, 1.524994},
     {{9568, 6380, 6, 1, 1}, {4784, 3190, 25, 2, 1}, {3184, 2124, 55, 3, 1}, {1040, 706, 191, 9, 1}}},
    {"ATR3CMOS61040KMB", {0x12EA, 0x12EB}, {0x180875F84D9, 0x180875F8599}, 16, {512, 256}, 122104064,
     2, 4, 4, 4, 4, 3.76f, 10000, {150, 3600000000, 10000},
     4, 0, 1, 0, 0, 1, 1, 0, 0, 140, {4, 4}, 1, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{9568, 6380, 6, 1, 1}, {4784, 3190, 25, 2, 1}, {3184, 2124, 55, 3, 1}, {1040, 706, 191, 9, 1}},
     ModelValues::kHighestSpeed, 0, 0, 1, {102, 4000, 8000}, 0, 5000000, 1},
    // No I/O lines; one frame per software trigger (bit 21).
    {"ATR3CMOS08290KPF", {0x12F6, 0x12F7}, {0x872F24C9, 0x872F2589}, 12, {512, 256}, 16605184,
     4, 2, 2, 1, 0, 2.9f, 5000, {100, 3600000000, 10000},
     1, 1, 1, 0, 0, 1, 1, 0, 0, 61, {0, 0}, 0, {1, 0, 0}, 100,
     {432, 256, 421}, {1.602696, -0.432644, -0.170052, -0.356758, 1.757899, -0.401142, 0.121065, -0.757834, 1.636769},
     {{3840, 2160, 43, 1, 1}, {1920, 1080, 62, 2, 1}}, 2},
    {"ATR3CMOS08290KPG", {0x1449, 0x144A}, {0x4C0870F24C9, 0x4C0870F2589}, 12, {512, 256}, 16605184,
     9, 2, 2, 1, 0, 2.9f, 5000, {30, 3600000000, 10000},
     1, 1, 1, 0, 0, 1, 1, 0, 0, 61, {4, 2}, 0, {1, 0, 0}, 200,
     {458, 256, 474}, {1.404771, -0.213838, -0.190932, -0.243525, 1.396688, -0.153163, 0.056394, -0.43442, 1.378026},
     {{3840, 2160, 44, 1, 1}, {1920, 1080, 60, 2, 1}}},
    // 14-bit samples: 2 x 2992 x 3000 + 0x4000.
    {"ATR3CMOS08980KPC", {0x12BD, 0x12BE}, {0x180872F44C9, 0x180872F4589}, 14, {512, 256}, 17968384,
     2, 3, 3, 1, 0, 3.76f, 10000, {100, 3600000000, 10000},
     1, 1, 0, 0, 1, 1, 1, 0, 0, 61, {4, 4}, 0, {1, 0, 0}, 100,
     {555, 256, 443}, {1.752276, -0.591399, -0.160876, -0.317302, 1.927348, -0.610046, 0.156112, -0.847088, 1.690976},
     {{2992, 3000, 40, 1, 1}, {1488, 1500, 60, 2, 1}, {992, 998, 180, 3, 1}}},
    // Flag bit 14 (14 bits): twice the largest frame and 0x4000.
    {"ATR3CMOS45960KMA", {0x12D1, 0x12D2}, {0x872B44D9, 0x872B4599}, 14, {512, 256}, 91939072,
     2, 4, 0, 1, 0, 4.63f, 16000, {100, 1000000000, 10000},
     4, 0, 0, 0, 0, 1, 1, 0, 0, 61, {0, 0}, 0, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{8184, 5616, 8, 1, 1}, {4128, 2808, 32, 1, 1}, {2048, 1080, 70, 2, 1}, {1360, 720, 107, 3, 1}}},
    {"ATR3CMOS11590KPD", {0x143B, 0x143C}, {0x480874F44C9, 0x480874F4589}, 14, {512, 256}, 23199232,
     2, 4, 4, 1, 0, 4.63f, 16000, {100, 3600000000, 10000},
     1, 1, 1, 0, 0, 1, 1, 0, 0, 61, {4, 4}, 0, {1, 0, 0}, 100,
     {531, 256, 428}, {1.531716, -0.439187, -0.092529, -0.304549, 1.727192, -0.422643, 0.108305, -0.603331, 1.495026},
     {{4128, 2808, 30, 1, 1}, {4096, 2160, 40, 1, 1}, {2048, 1080, 60, 2, 1}, {1360, 720, 90, 3, 1}}, 2},
    {"ATR3CMOS11590KPC", {0x1318, 0x1319}, {0x40870F24C9, 0x40870F2589}, 12, {512, 256}, 23199232,
     9, 4, 4, 1, 0, 4.63f, 16000, {100, 1000000000, 10000},
     1, 1, 1, 0, 0, 1, 1, 0, 0, 61, {0, 0}, 0, {1, 0, 0}, 200,
     {531, 256, 428}, {1.531716, -0.439187, -0.092529, -0.304549, 1.727192, -0.422643, 0.108305, -0.603331, 1.495026},
     {{4128, 2808, 7, 1, 1}, {4096, 2160, 30, 1, 1}, {2048, 1080, 40, 2, 1}, {1360, 720, 70, 3, 1}}, 9},
    // 16-bit samples: 2 x 6224 x 4168 + 0x4000.
    {"ATR3CMOS25940KME", {0x12C1, 0x12C2}, {0x180872B84D9, 0x180872B8599}, 16, {512, 256}, 51899648,
     2, 3, 3, 1, 0, 3.76f, 10000, {100, 3600000000, 10000},
     4, 0, 1, 0, 0, 1, 1, 0, 0, 61, {4, 4}, 0, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{6224, 4168, 14, 1, 1}, {3104, 2084, 37, 2, 1}, {2064, 1386, 110, 3, 1}}},
    {"ATR3CMOS25940KPD", {0x12B9, 0x12BA}, {0x180872F84C9, 0x180872F8589}, 16, {512, 256}, 51899648,
     2, 3, 3, 1, 0, 3.76f, 10000, {100, 3600000000, 10000},
     1, 1, 1, 0, 0, 1, 1, 0, 0, 61, {4, 4}, 0, {1, 0, 0}, 100,
     {544, 256, 426}, {1.520098, -0.381791, -0.138307, -0.195978, 1.67181, -0.475831, 0.074224, -0.532917, 1.458693},
     {{6224, 4168, 14, 1, 1}, {3104, 2084, 37, 2, 1}, {2064, 1386, 110, 3, 1}}},
    // 16-bit samples: 2 x 9552 x 6336 + 0x4000; the voltage limit 24 in
    // 10 to 60, the reserved word 0.
    {"ATR3CMOS60520KMA", {0x138C, 0x138D}, {0x580875E84D9, 0x580875E8599}, 16, {512, 256}, 121059328,
     2, 6, 6, 0, 4, 3.76f, 12800, {150, 120000000, 10000},
     4, 0, 1, 0, 1, 1, 1, 0, 0, 24, {4, 4}, 1, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{9552, 6336, 6, 1, 1}, {4776, 3168, 6, 2, 1}, {4776, 3168, 8, 2, 1}, {3184, 2112, 18, 3, 1},
      {2388, 1584, 18, 4, 1}, {1592, 1056, 55, 6, 1}},
     rowcheck::ModelValues::kHighestSpeed, 0, 0, 1, {102, 4000, 8000}, 0, 0, 0, {10, 60}, 0},
    // 8 bits: the frame and 0x2000.
    {"UCMOS02000KPB", {0x1251, 0}, {0x81000001, 0}, 8, {256, 0}, 2081792,
     2, 1, 0, 0, 0, 2.9f, 5000, {105, 15000000, 10000},
     1, 1, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {450, 256, 450}, {1.401976, -0.343364, -0.058612, -0.229086, 1.352875, -0.123788, 0.145635, -0.683079, 1.537444},
     {{1920, 1080, 16, 1, 1}}},
};
// clang-format on

// The rows of the groups registered before group 16.
size_t RowsBeforeGroup16() {
  size_t count = 0, before = 0;
  const ModelGroup* groups = CatalogueGroups(&count);
  for (size_t i = 0; i < count && std::strcmp(groups[i].name, "group 16") != 0; ++i) before += groups[i].rows.size();
  return before;
}

rowcheck::Group Rows() { return {kGroup16, std::size(kGroup16), RowsBeforeGroup16(), kGroup16RowCount}; }

TEST(Group16Rows, RegisteredInSlotOrderAndFoundByProductIdentifier) { rowcheck::CheckRegistered(Rows()); }

TEST(Group16Rows, NamesAndPairs) { rowcheck::CheckNamesAndPairs(Rows()); }

TEST(Group16Rows, EveryFieldOfEachRow) { rowcheck::CheckEveryField(Rows()); }

TEST(Group16Rows, Completion) { rowcheck::CheckCompletion(Rows()); }

// Its readout programmes are known only in part.
TEST(Group16Rows, Atr3cmos24500kpbRunsOnlyOnTheSimulator) {
  EXPECT_TRUE(Group16SimulatorOnly("atr3cmos24500kpb"));
  EXPECT_FALSE(Group16SimulatorOnly("atr3cmos04190kmg"));
  EXPECT_FALSE(Group16SimulatorOnly("atr3cmos04190kmh"));
  EXPECT_FALSE(Group16SimulatorOnly("atr3cmos04190kmi"));
}

// The two cooled colour 4128 x 2808 models' start-up lists are known only in
// part as well.
TEST(Group16Rows, The4128ModelsRunOnlyOnTheSimulator) {
  EXPECT_TRUE(Group16SimulatorOnly("atr3cmos11590kpd"));
  EXPECT_TRUE(Group16SimulatorOnly("atr3cmos11590kpc"));
}

}  // namespace catalogue_rows_test
}  // namespace vantrel
