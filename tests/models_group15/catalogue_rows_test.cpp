// The catalogue rows of model group 15 as the product sheets give them,
// right after the groups registered before it: the 1920 x 1200 colour model
// of four rows, USB 3.0 without and with the board's ISP, then their USB 2.0
// twins in the same order; the faster 1920 x 1200 colour model's row and
// its twin; the colour 2048 x 1536 CMOS-board model's one row; the cooled
// 3840 x 2160 model's USB 3.0 row and its twin, then its later board's;
// the cooled monochrome
// 4640 x 3506 model's row and its twin; the cooled 8256 x 5616 models of four
// and of eight readout modes and their twins; the four 4496 x 4496 models'
// rows, each with its twin; the colour 1920 x 1080 model's row and its twin;
// the colour 1920 x 1200 model of clocks by FPGA version and the monochrome
// 720 x 540 one, each a USB 3.0 row and its twin;
// the monochrome 2048 x 2048 models of 6.5 and 11 um pixels and the uncooled
// converter-training one, each a USB 3.0 row and its twin; the colour
// 2448 x 2048 and the monochrome 800 x 620 models' rows, each with its twin;
// the uncooled
// colour 3840 x 2160 model's row and its twin; every row found by its
// product identifier and completed with the bit depth, block size and frame
// buffer that follow from its flags.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>

#include "models/group15/catalogue_rows.h"
#include "models/registry.h"
#include "support/catalogue_rows_check.h"

namespace vantrel {
namespace catalogue_rows_test {

using rowcheck::ModelValues;
constexpr uint8_t kHighest = ModelValues::kHighestSpeed;

// Each model: identifiers, final flags, bit depth, block sizes in KiB, frame
// buffer bytes; speed, preview and still counts, fan levels, I/O lines,
// pixel pitch, highest gain, exposure limits; mosaic, curve, conversion gain,
// pixel format, low noise, cooler on, fan off at close, anti-shutter, regions,
// TEC voltage limit, heater levels, black level, HDR defaults, cooler target;
// colour data; resolutions; default speed, skip, second identifier,
// hardware variant, trigger waits, rows between a row and its twin. The frame buffer: flag bit 13 (12 bits) asks for
// twice the largest frame and 0x4000.
// clang-format off
const ModelValues kGroup15[] = {
    {"ITCMOS02300KPD", {0x1371, 0x1372}, {0x5083182049, 0x5083182109}, 12, {512, 256}, 4624384,
     9, 1, 0, 0, 4, 5.86f, 4800, {42, 15000000, 2000},
     1, 1, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {457, 256, 482}, {1.612665, -0.296923, -0.315742, -0.419163, 1.933209, -0.514046, 0.132316, -0.67096, 1.538644},
     {{1920, 1200, 30, 1, 1}}, kHighest, 0, 0, 1, {102, 4000, 8000}, 1},
    {"ITCMOS02300KPD", {0x136F, 0x1370}, {0x50831C2049, 0x50831C2109}, 12, {512, 256}, 4624384,
     9, 1, 0, 0, 4, 5.86f, 4800, {42, 15000000, 2000},
     1, 1, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {457, 256, 482}, {1.612665, -0.296923, -0.315742, -0.419163, 1.933209, -0.514046, 0.132316, -0.67096, 1.538644},
     {{1920, 1200, 30, 1, 1}}, kHighest, 0, 0, 2, {102, 4000, 8000}, 1},
    {"ITCMOS02300KPE", {0x14D7, 0x14D8}, {0x450831C2049, 0x450831C2109}, 12, {512, 256}, 4624384,
     9, 1, 0, 0, 3, 5.86f, 4800, {15, 15000000, 2000},
     1, 1, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {457, 256, 482}, {1.612665, -0.296923, -0.315742, -0.419163, 1.933209, -0.514046, 0.132316, -0.67096, 1.538644},
     {{1920, 1200, 164, 1, 1}}, kHighest, 0, 0, 1, {102, 4000, 8000}},
    {"ITCMOS03100KPA", {0x10B9, 0x0000}, {0x81080009, 0x0}, 8, {256, 0}, 2048 * 1536 + 8192,
     2, 3, 3, 0, 0, 2.5f, 5000, {105, 15000000, 10000},
     1, 1, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {466, 256, 448}, {1.421647, -0.441686, 0.020039, -0.261778, 1.460618, -0.19884, 0.153489, -0.689408, 1.535918},
     {{2048, 1536, 11, 1, 1}, {1024, 768, 44, 2, 1}, {680, 510, 94, 3, 1}}},
    {"ATR3CMOS08290KPC", {0x1310, 0x1311}, {0x400871F24C9, 0x400871F2589}, 12, {512, 256}, 16605184,
     4, 2, 2, 1, 4, 2.9f, 5000, {100, 1000000000, 10000},
     1, 1, 1, 0, 0, 1, 1, 0, 0, 61, {0, 0}, 0, {1, 0, 0}, 200,
     {432, 256, 421}, {1.602696, -0.432644, -0.170052, -0.356758, 1.757899, -0.401142, 0.121065, -0.757834, 1.636769},
     {{3840, 2160, 43, 1, 1}, {1920, 1080, 62, 2, 1}}, 2},
    {"ATR3CMOS08290KPD", {0x1447, 0x1448}, {0x4C0871F24C9, 0x4C0871F2589}, 12, {512, 256}, 16605184,
     9, 2, 2, 1, 4, 2.9f, 5000, {30, 3600000000, 10000},
     1, 1, 1, 0, 0, 1, 1, 0, 0, 61, {4, 2}, 0, {1, 0, 0}, 200,
     {458, 256, 474}, {1.404771, -0.213838, -0.190932, -0.243525, 1.396688, -0.153163, 0.056394, -0.43442, 1.378026},
     {{3840, 2160, 44, 1, 1}, {1920, 1080, 60, 2, 1}}, 9},
    {"ATR3CMOS16270KMC", {0x12D4, 0x12D5}, {0x832B24D9, 0x832B2599}, 12, {512, 256}, 32849024,
     3, 3, 0, 1, 0, 3.8f, 2000, {150, 3600000000, 10000},
     4, 0, 0, 0, 0, 1, 1, 0, 0, 61, {0, 0}, 0, {1, 0, 0}, 200,
     {0, 0, 0}, {},
     {{4640, 3506, 19, 1, 1}, {2304, 1750, 30, 2, 1}, {1536, 1160, 40, 3, 1}}, 3},
    {"ATR3CMOS46370KMD", {0x1306, 0x1307}, {0x400831B24D9, 0x400831B2599}, 12, {512, 256}, 92747776,
     2, 4, 0, 1, 4, 2.315f, 4000, {100, 1000000000, 10000},
     4, 0, 0, 0, 0, 1, 1, 0, 0, 61, {0, 0}, 0, {1, 0, 0}, 200,
     {0, 0, 0}, {},
     {{8256, 5616, 8, 1, 1}, {4128, 2808, 30, 2, 1}, {2048, 1080, 30, 4, 1}, {1360, 720, 30, 6, 1}}, 2},
    {"ATR3CMOS46370KME", {0x140C, 0x140D}, {0x480875B24D9, 0x480875B2599}, 12, {512, 256}, 92747776,
     2, 8, 8, 1, 4, 2.315f, 5000, {100, 3600000000, 10000},
     4, 0, 1, 0, 0, 1, 1, 0, 0, 61, {4, 4}, 1, {1, 0, 0}, 200,
     {0, 0, 0}, {},
     {{8256, 5616, 8, 1, 1}, {4080, 2808, 30, 1, 1}, {7408, 5556, 9, 1, 1}, {3696, 2778, 36, 1, 1},
      {8176, 4320, 10, 1, 1}, {4096, 2160, 34, 1, 1}, {2048, 1080, 64, 2, 1}, {1360, 720, 87, 3, 1}}, 2},
    {"ITCMOS20210KMA", {0x1351, 0x1352}, {0x45083182479, 0x45083182539}, 12, {512, 256}, 40444416,
     9, 3, 3, 0, 4, 2.74f, 5000, {30, 15000000, 2000},
     4, 0, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{4496, 4496, 17, 1, 1}, {2240, 2240, 17, 2, 1}, {1120, 1120, 17, 4, 1}}, kHighest, 1},
    {"ITCMOS20210KMB", {0x1491, 0x1492}, {0x45083182479, 0x45083182539}, 12, {512, 256}, 40444416,
     9, 3, 3, 0, 4, 2.74f, 5000, {30, 15000000, 2000},
     4, 0, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{4496, 4496, 17, 1, 1}, {2240, 2240, 17, 2, 1}, {1120, 1120, 17, 4, 1}}, kHighest, 1},
    {"ITCMOS20210KPA", {0x1353, 0x1354}, {0x450831C2449, 0x450831C2509}, 12, {512, 256}, 40444416,
     9, 3, 3, 0, 4, 2.74f, 5000, {30, 15000000, 2000},
     1, 1, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {592, 256, 497}, {1.487655, -0.237005, -0.250651, -0.401775, 1.747072, -0.345297, 0.137823, -0.648191, 1.510368},
     {{4496, 4496, 17, 1, 1}, {2240, 2240, 17, 2, 1}, {1120, 1120, 17, 4, 1}}},
    {"ITCMOS20210KPB", {0x1493, 0x1494}, {0x450831C2449, 0x450831C2509}, 12, {512, 256}, 40444416,
     9, 3, 3, 0, 4, 2.74f, 5000, {30, 15000000, 2000},
     1, 1, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {592, 256, 497}, {1.487655, -0.237005, -0.250651, -0.401775, 1.747072, -0.345297, 0.137823, -0.648191, 1.510368},
     {{4496, 4496, 17, 1, 1}, {2240, 2240, 17, 2, 1}, {1120, 1120, 17, 4, 1}}},
    {"ITCMOS02070KPB", {0x12DA, 0x12DB}, {0x40871C2449, 0x40871C2509}, 12, {512, 256}, 4163584,
     9, 1, 0, 0, 4, 2.9f, 5000, {30, 15000000, 2000},
     1, 1, 1, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {365, 256, 336}, {1.487236, -0.664465, 0.177229, -0.136782, 0.990206, 0.146576, 0.174594, -1.032252, 1.857658},
     {{1920, 1080, 120, 1, 1}}},
    {"ITCMOS02300KPF", {0x1335, 0x1336}, {0x45083182049, 0x45083182109}, 12, {512, 256}, 4624384,
     9, 1, 0, 0, 4, 5.86f, 4800, {42, 15000000, 2000},
     0, 1, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {457, 256, 482}, {1.612665, -0.296923, -0.315742, -0.419163, 1.933209, -0.514046, 0.132316, -0.67096, 1.538644},
     {{1920, 1200, 30, 1, 1}}},
    {"ITCMOS00390KMC", {0x1384, 0x1385}, {0x45083182459, 0x45083182519}, 12, {256, 256}, 793984,
     9, 1, 0, 0, 4, 6.9f, 5000, {16, 15000000, 2000},
     4, 0, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {0, 0, 0}, {}, {{720, 540, 20, 1, 1}}},
    // Flag bit 13 (12 bits): 2 x 2688 x 1520 + 0x4000.
    {"ITCMOS04090KPB", {0x12D8, 0x12D9}, {0x40871C2449, 0x40871C2509}, 12, {512, 256}, 8187904,
     9, 1, 0, 0, 4, 2.9f, 5000, {11, 15000000, 2000},
     1, 1, 1, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {460, 256, 403}, {1.54255, -0.531062, -0.011488, -0.323973, 1.660886, -0.336913, 0.061678, -0.786031, 1.724352},
     {{2688, 1520, 90, 1, 1}}},
    {"ITCMOS04190KMB", {0x133B, 0x133C}, {0x887188459, 0x887188519}, 16, {512, 256}, 8404992,
     3, 2, 2, 0, 4, 6.5f, 2100, {12, 60000000, 10000},
     4, 0, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {0, 0, 0}, {}, {{2048, 2048, 34, 1, 1}, {1024, 1024, 34, 2, 1}}},
    {"ITCMOS04190KMC", {0x1341, 0x1342}, {0x20087182059, 0x20087182119}, 12, {512, 256}, 8404992,
     3, 2, 0, 0, 4, 11.0f, 800, {21, 60000000, 10000},
     4, 0, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {0, 0, 0}, {}, {{2048, 2048, 44, 1, 1}, {1024, 1024, 44, 2, 1}}},
    {"ITCMOS04190KMD", {0x149F, 0x14A0}, {0x80010087182459, 0x80010087182519}, 12, {512, 256}, 8404992,
     3, 2, 0, 0, 4, 6.5f, 2100, {12, 300000000, 10000},
     4, 0, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {2359, 2657, 4000}, 100,
     {0, 0, 0}, {}, {{2048, 2048, 43, 1, 1}, {1024, 1024, 43, 2, 1}}},
    {"ITCMOS05010KPC", {0x131A, 0x131B}, {0x50831C2449, 0x50831C2509}, 12, {512, 256}, 2448 * 2048 * 2 + 16384,
     9, 2, 0, 0, 4, 3.45f, 5000, {15, 15000000, 2000},
     1, 1, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {448, 256, 493}, {1.502132, -0.405212, -0.09692, -0.30404, 1.659722, -0.355681, 0.142064, -0.673373, 1.531308},
     {{2448, 2048, 69, 1, 1}, {1216, 1018, 69, 2, 1}}},
    {"ITCMOS00500KMD", {0x1382, 0x1383}, {0x45083182459, 0x45083182519}, 12, {256, 256}, 800 * 620 * 2 + 16384,
     9, 1, 0, 0, 4, 9.0f, 5000, {6, 15000000, 2000},
     4, 0, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {0, 0, 0}, {}, {{800, 620, 81, 1, 1}}},
    {"ITCMOS08290KPC", {0x1373, 0x1374}, {0x440871C2449, 0x440871C2509}, 12, {512, 256}, 16605184,
     9, 2, 0, 0, 4, 2.9f, 5000, {30, 60000000, 10000},
     1, 1, 1, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {441, 256, 414}, {1.527978, -0.363361, -0.164617, -0.216553, 1.319565, -0.103012, 0.105034, -0.652, 1.546966},
     {{3840, 2160, 43, 1, 1}, {1920, 1080, 62, 2, 1}}},
    {"ITCMOS25940KMA", {0x1316, 0x1317}, {0x4087188059, 0x4087188119}, 16, {512, 256}, 51899648,
     9, 3, 3, 0, 4, 3.76f, 10000, {150, 15000000, 10000},
     4, 0, 1, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {0, 0, 0}, {}, {{6224, 4168, 14, 1, 1}, {3104, 2084, 37, 2, 1}, {2064, 1386, 110, 3, 1}}},
};
// clang-format on

// The rows of the groups registered before group 15.
size_t RowsBeforeGroup15() {
  size_t count = 0, before = 0;
  const ModelGroup* groups = CatalogueGroups(&count);
  for (size_t i = 0; i < count && std::strcmp(groups[i].name, "group 15") != 0; ++i) before += groups[i].rows.size();
  return before;
}

rowcheck::Group Rows() { return {kGroup15, std::size(kGroup15), RowsBeforeGroup15(), kGroup15RowCount}; }

TEST(Group15Rows, RegisteredInSlotOrderAndFoundByProductIdentifier) { rowcheck::CheckRegistered(Rows()); }

TEST(Group15Rows, NamesAndPairs) { rowcheck::CheckNamesAndPairs(Rows()); }

TEST(Group15Rows, EveryFieldOfEachRow) { rowcheck::CheckEveryField(Rows()); }

TEST(Group15Rows, Completion) { rowcheck::CheckCompletion(Rows()); }

// Its readout programs are known only in part.
TEST(Group15Rows, Itcmos25940kmaRunsOnlyOnTheSimulator) { EXPECT_TRUE(Group15SimulatorOnly("itcmos25940kma")); }

TEST(Group15Rows, RowsWithoutACameraObjectRefuseTheOpen) {
  rowcheck::CheckRowsWithoutACameraObjectRefuseTheOpen(Rows());
}

// The later board of the cooled colour 3840 x 2160 camera knows its
// sensor's set-up only in part; its first board knows it whole.
TEST(Group15Rows, Atr3cmos08290kpdRunsOnlyOnTheSimulator) {
  EXPECT_TRUE(Group15SimulatorOnly("atr3cmos08290kpd"));
  EXPECT_FALSE(Group15SimulatorOnly("atr3cmos08290kpc"));
}

}  // namespace catalogue_rows_test
}  // namespace vantrel
