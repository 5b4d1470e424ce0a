// The catalogue rows of model group 18 as the product sheets give them:
// right after the groups before it, a USB 3.0 row and its USB 2.0 twin for
// each model but the USB 2.0 camera UCMOS01200KPB, and ATR3CMOS01760KMD under
// both its display names on USB 3.0, then both on USB 2.0; every row found by
// its product identifier and completed with the bit depth, block size and
// frame buffer that follow from its flags (the Sony-CCD rows marked as
// sensors of a second kind). Rows whose camera object is not built yet are
// listed but refuse the open.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "models/group18/catalogue_rows.h"
#include "models/registry.h"
#include "nerilux.h"
#include "support/catalogue_rows_check.h"

namespace vantrel {
namespace catalogue_rows_test {

using rowcheck::ModelValues;

// Each model (each display name): identifiers, final flags, bit depth,
// block sizes in KiB, frame buffer bytes; speed, preview and still counts,
// fan levels, I/O lines, pixel pitch, highest gain, exposure limits; mosaic,
// curve, conversion gain, pixel format, low noise, cooler on, fan off at
// close, anti-shutter, regions, TEC voltage limit, heater levels, black
// level, HDR defaults, cooler target; colour data; resolutions; default
// speed, skip sampling, second identifier, board variant, trigger time-out,
// rows between the first row and its twin.
// clang-format off
const ModelValues kGroup18[] = {
    {"ucmos01200kpb", {0x1207, 0x0000}, {0x80000001, 0x0}, 8, {256, 0}, 1236992,
     2, 2, 0, 0, 0, 3.75f, 500, {100, 2000000, 10000},
     1, 1, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {394, 256, 317}, {1.552267, -0.517315, -0.034953, -0.304876, 1.656014, -0.351138, 0.08591, -0.994807, 1.908897},
     {{1280, 960, 20, 1, 1}, {1280, 720, 20, 1, 1}}, 2, 0, 0, 1, {102, 4000, 8000}, 0},
    {"mtr3cmos02300kpb", {0x1156, 0x1157}, {0x81012041, 0x81012101}, 12, {512, 256}, 4624384,
     2, 2, 2, 1, 0, 3.75f, 5000, {25, 15000000, 10000},
     3, 1, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
     {{1920, 1200, 30, 1, 1}, {960, 600, 65, 2, 1}}, 1, 0, 0, 1, {102, 4000, 8000}, 0},
    {"mtr3cmos16270kpa", {0x1158, 0x1159}, {0x81012041, 0x81012101}, 12, {512, 256}, 32552064,
     2, 3, 3, 1, 0, 3.8f, 2000, {244, 15000000, 10000},
     2, 1, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
     {{4640, 3506, 5, 1, 1}, {2304, 1750, 15, 2, 1}, {1536, 1168, 30, 3, 1}}, 2, 0, 0, 1, {102, 4000, 8000}, 0},
    {"atr3ccd01430kpa", {0x11D4, 0x11D5}, {0x10811B44C2, 0x10811B4582}, 14, {512, 256}, 2878464,
     2, 2, 0, 4, 4, 6.45f, 4700, {60, 3600000000, 100000},
     1, 1, 0, 3, 0, 1, 1, 0, 0, 106, {0, 0}, 0, {1, 0, 0}, 100,
     {256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
     {{1376, 1040, 25, 1, 1}, {688, 520, 25, 2, 1}}, 2, 0, 0, 1, {102, 4000, 8000}, 0},
    {"atr3ccd09190kpa", {0x101D, 0x1031}, {0x10811B44C2, 0x10811B4582}, 14, {512, 256}, 18392896,
     1, 2, 0, 4, 4, 3.69f, 4300, {60, 3600000000, 100000},
     1, 1, 0, 3, 0, 1, 1, 0, 0, 106, {0, 0}, 0, {1, 0, 0}, 100,
     {256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
     {{3388, 2712, 7, 1, 1}, {1694, 1356, 7, 2, 1}}, 1, 0, 0, 1, {102, 4000, 8000}, 0},
    {"atr3ccd12050kma", {0x1022, 0x1036}, {0x10811B44D2, 0x10811B4592}, 14, {512, 256}, 24111040,
     1, 2, 0, 4, 4, 3.1f, 3900, {60, 3600000000, 100000},
     4, 0, 0, 3, 0, 1, 1, 0, 0, 106, {0, 0}, 0, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{4248, 2836, 4, 1, 1}, {2124, 1418, 4, 2, 1}}, 1, 0, 0, 1, {102, 4000, 8000}, 0},
    {"atr3ccd12050kpa", {0x1021, 0x1035}, {0x10811B44C2, 0x10811B4582}, 14, {512, 256}, 24111040,
     1, 2, 0, 4, 4, 3.1f, 3900, {60, 3600000000, 100000},
     2, 1, 0, 3, 0, 1, 1, 0, 0, 106, {0, 0}, 0, {1, 0, 0}, 100,
     {256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
     {{4248, 2836, 4, 1, 1}, {2124, 1418, 4, 2, 1}}, 1, 0, 0, 1, {102, 4000, 8000}, 0},
    {"atr3cmos01760kmd", {0x124F, 0x1250}, {0x10870B24D9, 0x10870B2599}, 12, {512, 256}, 3536384,
     2, 1, 0, 1, 0, 9.0f, 25000, {15, 1000000000, 10000},
     4, 0, 1, 0, 0, 1, 1, 0, 0, 61, {0, 0}, 0, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{1600, 1100, 94, 1, 1}}, 2, 0, 0, 1, {102, 4000, 8000}, 1},
    {"atr3cmos01760kmd", {0x129F, 0x12A0}, {0x10870B24D9, 0x10870B2599}, 12, {512, 256}, 3536384,
     2, 1, 0, 1, 0, 9.0f, 25000, {15, 1000000000, 10000},
     4, 0, 1, 0, 0, 1, 1, 0, 0, 61, {0, 0}, 0, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{1600, 1100, 94, 1, 1}}, 2, 0, 0, 2, {102, 4000, 8000}, 1},
    {"atr3cmos01760kmdr4", {0x14F3, 0x14F4}, {0x4D0870B24D9, 0x4D0870B2599}, 12, {512, 256}, 3536384,
     9, 1, 0, 1, 0, 9.0f, 25000, {6, 3600000000, 2000},
     4, 0, 1, 0, 0, 1, 1, 0, 0, 61, {4, 2}, 0, {1, 0, 0}, 200,
     {0, 0, 0}, {},
     {{1600, 1100, 98, 1, 1}}, 9, 0, 0, 1, {102, 4000, 8000}, 0},
    {"atr3cmos01760kpe", {0x124B, 0x124C}, {0x10870B24C9, 0x10870B2589}, 12, {512, 256}, 3536384,
     2, 1, 0, 1, 0, 9.0f, 25000, {41, 1000000000, 10000},
     1, 1, 1, 0, 0, 1, 1, 0, 0, 61, {0, 0}, 0, {1, 0, 0}, 100,
     {256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
     {{1600, 1100, 47, 1, 1}}, 2, 0, 0, 1, {102, 4000, 8000}, 0},
    {"atr3cmos07040kme", {0x1247, 0x1248}, {0x10872B24D9, 0x10872B2599}, 12, {512, 256}, 14096384,
     2, 2, 2, 1, 0, 4.5f, 25000, {15, 1000000000, 10000},
     4, 0, 1, 0, 0, 1, 1, 0, 0, 61, {0, 0}, 0, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{3200, 2200, 51, 1, 1}, {1600, 1100, 133, 1, 1}}, 2, 0, 0, 1, {102, 4000, 8000}, 0},
    {"atr3cmos07040kmer4", {0x13E6, 0x13E7}, {0x4D0830B24D9, 0x4D0830B2599}, 12, {512, 256}, 14096384,
     9, 2, 2, 1, 0, 4.5f, 25000, {6, 3600000000, 2000},
     4, 0, 0, 0, 0, 1, 1, 0, 0, 61, {4, 2}, 0, {1, 0, 0}, 200,
     {0, 0, 0}, {},
     {{3200, 2200, 51, 1, 1}, {1600, 1100, 133, 2, 1}}, 9, 0, 0, 1, {102, 4000, 8000}, 0},
    {"atr3cmos07040kpe", {0x1243, 0x1244}, {0x10872B24C9, 0x10872B2589}, 12, {512, 256}, 14096384,
     2, 2, 2, 1, 0, 4.5f, 25000, {41, 1000000000, 10000},
     1, 1, 1, 0, 0, 1, 1, 0, 0, 61, {0, 0}, 0, {1, 0, 0}, 100,
     {256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
     {{3200, 2200, 12, 1, 1}, {1600, 1100, 33, 1, 1}}, 2, 0, 0, 1, {102, 4000, 8000}, 0},
    {"atr3cmos10290kpb", {0x11FF, 0x1200}, {0x872B44C9, 0x872B4589}, 14, {512, 256}, 22773760,
     2, 4, 4, 1, 0, 4.63f, 16000, {100, 1000000000, 10000},
     1, 1, 1, 0, 0, 1, 1, 0, 0, 61, {0, 0}, 0, {1, 0, 0}, 200,
     {531, 256, 428}, {1.531716, -0.439187, -0.092529, -0.304549, 1.727192, -0.422643, 0.108305, -0.603331, 1.495026},
     {{3704, 2778, 7, 1, 1}, {4096, 2160, 8, 1, 1}, {2048, 1080, 30, 2, 1}, {1360, 720, 60, 3, 1}}, 2, 0, 0, 1, {102, 4000, 8000}, 0},
    {"atr3cmos11590kpb", {0x121C, 0x121D}, {0x872B44C9, 0x872B4589}, 14, {512, 256}, 23199232,
     2, 4, 4, 1, 0, 4.63f, 16000, {100, 1000000000, 10000},
     1, 1, 1, 0, 0, 1, 1, 0, 0, 61, {0, 0}, 0, {1, 0, 0}, 200,
     {531, 256, 428}, {1.531716, -0.439187, -0.092529, -0.304549, 1.727192, -0.422643, 0.108305, -0.603331, 1.495026},
     {{4128, 2808, 7, 1, 1}, {4096, 2160, 8, 1, 1}, {2048, 1080, 30, 2, 1}, {1360, 720, 60, 3, 1}}, 2, 0, 0, 1, {102, 4000, 8000}, 0},
    {"atr3cmos16270kmb", {0x1064, 0x1068}, {0x810B24D9, 0x810B2599}, 12, {512, 256}, 32495968,
     3, 3, 0, 1, 0, 3.8f, 2000, {150, 1000000000, 10000},
     4, 0, 0, 0, 0, 1, 1, 0, 0, 61, {0, 0}, 0, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{4632, 3506, 19, 1, 1}, {2304, 1750, 30, 2, 1}, {1536, 1168, 40, 3, 1}}, 3, 0, 0, 1, {102, 4000, 8000}, 0},
    // The later boards' rows hold the frame size of the line's other boards
    // (the 20 rows above every image do not fit the finaliser's).
    {"atr3cmos16270kmbr3", {0x11F4, 0x11F5}, {0x832B24D9, 0x832B2599}, 12, {512, 256}, 32849024,
     3, 3, 3, 1, 0, 3.8f, 2000, {150, 3600000000, 10000},
     4, 0, 0, 0, 0, 1, 1, 0, 0, 61, {0, 0}, 0, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{4640, 3506, 19, 1, 1}, {2304, 1750, 30, 2, 1}, {1536, 1160, 40, 3, 1}}, 3, 0, 0, 1, {102, 4000, 8000}, 0},
    {"atr3cmos16270kpb", {0x1063, 0x1067}, {0x810B24C9, 0x810B2589}, 12, {512, 256}, 32495968,
     2, 3, 0, 1, 0, 3.8f, 2000, {150, 1000000000, 10000},
     2, 1, 0, 0, 0, 1, 1, 0, 0, 61, {0, 0}, 0, {1, 0, 0}, 100,
     {256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
     {{4632, 3506, 19, 1, 1}, {2304, 1750, 30, 2, 1}, {1536, 1168, 40, 3, 1}}, 2, 0, 0, 1, {102, 4000, 8000}, 0},
    {"atr3cmos16270kpbr2", {0x11F0, 0x11F1}, {0x812B24C9, 0x812B2589}, 12, {512, 256}, 32849024,
     2, 3, 0, 1, 0, 3.8f, 2000, {150, 1000000000, 10000},
     2, 1, 0, 0, 0, 1, 1, 0, 0, 61, {0, 0}, 0, {1, 0, 0}, 100,
     {256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
     {{4640, 3506, 19, 1, 1}, {2304, 1750, 30, 2, 1}, {1536, 1160, 40, 3, 1}}, 2, 0, 0, 1, {102, 4000, 8000}, 0},
    {"atr3cmos16270kpbr3", {0x11F2, 0x11F3}, {0x832B24C9, 0x832B2589}, 12, {512, 256}, 32849024,
     3, 3, 0, 1, 0, 3.8f, 2000, {150, 3600000000, 10000},
     2, 1, 0, 0, 0, 1, 1, 0, 0, 61, {0, 0}, 0, {1, 0, 0}, 100,
     {256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
     {{4640, 3506, 19, 1, 1}, {2304, 1750, 30, 2, 1}, {1536, 1160, 40, 3, 1}}, 3, 0, 0, 1, {102, 4000, 8000}, 0},
    {"atr3cmos19850kmd", {0x11EE, 0x11EF}, {0x832B24D9, 0x832B2599}, 12, {512, 256}, 39706624,
     3, 4, 4, 1, 0, 2.4f, 5000, {100, 3600000000, 10000},
     4, 0, 0, 0, 0, 1, 1, 0, 0, 61, {0, 0}, 0, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{5440, 3648, 17, 1, 1}, {4096, 2160, 40, 1, 1}, {2736, 1824, 50, 2, 1}, {1824, 1216, 60, 3, 1}}, 3, 0, 0, 1, {102, 4000, 8000}, 0},
    {"atr3cmos19850kmdr4", {0x1422, 0x1423}, {0x4D0830B24D9, 0x4D0830B2599}, 12, {512, 256}, 39706624,
     9, 3, 3, 1, 0, 2.4f, 5000, {100, 3600000000, 2000},
     4, 0, 0, 0, 0, 1, 1, 0, 0, 61, {4, 2}, 0, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{5440, 3648, 15, 1, 1}, {2736, 1824, 50, 2, 1}, {1824, 1216, 61, 3, 1}}, 9, 0, 0, 1, {102, 4000, 8000}, 0},
    {"atr3cmos19850kpd", {0x1116, 0x1117}, {0x832B24C9, 0x832B2589}, 12, {512, 256}, 39706624,
     3, 4, 4, 1, 0, 2.4f, 5000, {100, 3600000000, 10000},
     1, 1, 0, 0, 0, 1, 1, 0, 0, 61, {0, 0}, 0, {1, 0, 0}, 100,
     {256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
     {{5440, 3648, 5, 1, 1}, {4096, 2160, 10, 1, 1}, {2736, 1824, 15, 2, 1}, {1824, 1216, 30, 3, 1}}, 3, 0, 0, 1, {102, 4000, 8000}, 0},
    {"atr3cmos19850kpdr4", {0x1420, 0x1421}, {0x4D0830F24C9, 0x4D0830F2589}, 12, {512, 256}, 39706624,
     9, 3, 3, 1, 0, 2.4f, 5000, {100, 3600000000, 2000},
     1, 1, 0, 0, 0, 1, 1, 0, 0, 61, {4, 2}, 0, {1, 0, 0}, 100,
     {256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
     {{5440, 3648, 15, 1, 1}, {2736, 1824, 50, 2, 1}, {1824, 1216, 61, 3, 1}}, 9, 0, 0, 1, {102, 4000, 8000}, 0},
    {"atr3cmos20890kpb", {0x125A, 0x125B}, {0x872B24C9, 0x872B2589}, 12, {512, 256}, 41791744,
     3, 5, 0, 1, 0, 3.3f, 2000, {100, 3600000000, 10000},
     1, 1, 1, 0, 0, 1, 1, 0, 0, 61, {0, 0}, 0, {1, 0, 0}, 100,
     {256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
     {{5280, 3956, 5, 1, 1}, {3952, 3952, 5, 1, 1}, {2640, 1978, 15, 2, 1}, {1760, 1318, 30, 3, 1}, {584, 440, 215, 9, 1}}, 3, 0, 0, 1, {102, 4000, 8000}, 0},
    {"atr3cmos20890kpbr4", {0x146D, 0x146E}, {0x480870F24C9, 0x480870F2589}, 12, {512, 256}, 41770624,
     3, 5, 5, 1, 0, 3.3f, 2000, {100, 3600000000, 10000},
     1, 1, 1, 0, 0, 1, 1, 0, 0, 61, {4, 2}, 0, {1, 0, 0}, 100,
     {256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
     {{5280, 3954, 5, 1, 1}, {3952, 3952, 5, 1, 1}, {2640, 1976, 15, 2, 1}, {1760, 1316, 30, 3, 1}, {576, 438, 215, 9, 1}}, 3, 0, 0, 1, {102, 4000, 8000}, 0},
    {"atr3cmos46370kmc", {0x12AB, 0x12AC}, {0x80870B24D9, 0x80870B2599}, 12, {512, 256}, 92747776,
     2, 4, 0, 1, 0, 2.315f, 4000, {100, 1000000000, 10000},
     4, 0, 1, 0, 0, 1, 1, 0, 0, 61, {4, 4}, 0, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{8256, 5616, 8, 1, 1}, {4128, 2808, 30, 2, 1}, {2048, 1080, 30, 4, 1}, {1360, 720, 30, 6, 1}}, 2, 0, 0, 1, {102, 4000, 8000}, 0},
};
// clang-format on

const rowcheck::Group kRows = {kGroup18, std::size(kGroup18), rowcheck::RowsBeforeGroup("group 18"), kGroup18RowCount};

TEST(Group18Rows, RegisteredInSlotOrderAndFoundByProductIdentifier) {
  rowcheck::CheckRegistered(kRows);
  // ATR3CMOS01760KMD's four rows after UCMOS01200KPB's one and the six models
  // before it: both names on USB 3.0, then both on USB 2.0.
  const uint16_t order[] = {0x124F, 0x129F, 0x1250, 0x12A0};
  for (size_t k = 0; k < std::size(order); ++k) {
    EXPECT_EQ(Catalogue().slot(kRows.before + 13 + k).pid[0], order[k]) << k;
  }
}

TEST(Group18Rows, NamesAndPairs) { rowcheck::CheckNamesAndPairs(kRows); }

TEST(Group18Rows, EveryFieldOfEachRow) { rowcheck::CheckEveryField(kRows); }

TEST(Group18Rows, Completion) { rowcheck::CheckCompletion(kRows); }

TEST(Group18Rows, RowsWithoutACameraObjectRefuseTheOpen) {
  rowcheck::CheckRowsWithoutACameraObjectRefuseTheOpen(kRows);
}

// The cameras whose start-up programs are known only in part run against
// the simulator only.
TEST(Group18Rows, SimulatorOnlyModels) {
  EXPECT_TRUE(Group18SimulatorOnly("atr3cmos01760kmd"));
  EXPECT_TRUE(Group18SimulatorOnly("atr3cmos01760kpe"));
  EXPECT_TRUE(Group18SimulatorOnly("atr3cmos07040kme"));
  EXPECT_TRUE(Group18SimulatorOnly("atr3cmos07040kpe"));
  EXPECT_TRUE(Group18SimulatorOnly("atr3cmos01760kmdr4"));
  EXPECT_TRUE(Group18SimulatorOnly("atr3cmos07040kmer4"));
  EXPECT_FALSE(Group18SimulatorOnly("atr3cmos20890kpb"));
  EXPECT_FALSE(Group18SimulatorOnly("atr3cmos20890kpbr4"));
  EXPECT_TRUE(Group18SimulatorOnly("ucmos01200kpb"));
  EXPECT_TRUE(Group18SimulatorOnly("mtr3cmos02300kpb"));
  EXPECT_FALSE(Group18SimulatorOnly("mtr3cmos16270kpa"));
}

// The USB 2.0 twin under the second display name opens the camera of the
// first, with the second name's board variant.
TEST(Group18Rows, TheSecondNameIsTheSameCameraOfAnotherVariant) {
  const ModelSlot* first = FindModelSlot(0x124F);
  const ModelSlot* second = FindModelSlot(0x12A0);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->factory, first->factory);
  EXPECT_STREQ(second->internalName, first->internalName);
  EXPECT_EQ(second->pidgroup, 2);
  EXPECT_EQ(first->pidgroup, 1);
}

// Cameras shown under one display name are different cameras: each has its
// own internal name and is found only by its own identifiers.
TEST(Group18Rows, CamerasSharingADisplayNameKeepTheirOwnInternalName) {
  const struct {
    uint16_t first, other;
  } pairs[] = {{0x124F, 0x14F3}, {0x1247, 0x13E6}, {0x11FF, 0x121C}, {0x1064, 0x11F4}, {0x1063, 0x11F0},
               {0x1063, 0x11F2}, {0x11EE, 0x1422}, {0x1116, 0x1420}, {0x125A, 0x146D}};
  for (const auto& p : pairs) {
    SCOPED_TRACE(testing::Message() << std::hex << p.first << " / " << p.other);
    const ModelSlot* first = FindModelSlot(p.first);
    const ModelSlot* other = FindModelSlot(p.other);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(std::u16string(first->model.name), std::u16string(other->model.name));
    EXPECT_STRNE(first->internalName, other->internalName);
  }
}

// Each colour matrix's rows sum to 1; a monochrome model keeps none.
TEST(Group18Rows, ColourMatricesKeepTheLevel) { rowcheck::CheckColourMatricesKeepTheLevel(kRows); }

}  // namespace catalogue_rows_test
}  // namespace vantrel
