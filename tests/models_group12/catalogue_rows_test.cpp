// The catalogue rows of model group 12 as the product sheets give them:
// right after group 11's, sixteen cooled models each a USB 3.0 row and its
// USB 2.0 twin, every row found by its product identifier and completed with
// the bit depth, block size and frame buffer that follow from its flags.
// Rows whose camera object is not built yet are listed but refuse the open.
#include <gtest/gtest.h>

#include <iterator>

#include "models/group01/catalogue_rows.h"
#include "models/group02/catalogue_rows.h"
#include "models/group03/catalogue_rows.h"
#include "models/group04/catalogue_rows.h"
#include "models/group05/catalogue_rows.h"
#include "models/group06/catalogue_rows.h"
#include "models/group07/catalogue_rows.h"
#include "models/group08/catalogue_rows.h"
#include "models/group09/catalogue_rows.h"
#include "models/group10/catalogue_rows.h"
#include "models/group11/catalogue_rows.h"
#include "models/group12/catalogue_rows.h"
#include "support/catalogue_rows_check.h"

namespace vantrel {
namespace catalogue_rows_test {

using rowcheck::ModelValues;

// Each model: identifiers, final flags, bit depth, block sizes in KiB, frame
// buffer bytes; speed, preview and still counts, fan levels, I/O lines,
// pixel pitch, highest gain, exposure limits; mosaic, curve, conversion gain,
// pixel format, low noise, cooler on, fan off at close, anti-shutter, regions,
// TEC voltage limit, heater levels, black level, HDR defaults, cooler target;
// colour data; resolutions.
// clang-format off
const ModelValues kGroup12[] = {
    {"ATR3CMOS04190KMC", {0x13C4, 0x13C5}, {0x88871B84D9, 0x88871B8599}, 16, {512, 256}, 8404992,
     3, 2, 2, 4, 4, 6.5f, 2100, {11, 3600000000, 10000},
     4, 0, 0, 0, 0, 1, 1, 0, 0, 140, {4, 4}, 0, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{2048, 2048, 44, 1, 1}, {1024, 1024, 44, 2, 1}}},
    {"ATR3CMOS04190KMD", {0x13D6, 0x13D7}, {0x88871B84D9, 0x88871B8599}, 16, {512, 256}, 8404992,
     3, 2, 0, 4, 4, 6.5f, 2100, {12, 3600000000, 10000},
     4, 0, 0, 0, 0, 1, 1, 0, 0, 140, {4, 4}, 0, {2359, 2657, 4000}, 100,
     {0, 0, 0}, {},
     {{2048, 2048, 43, 1, 1}, {1024, 1024, 43, 2, 1}}},
    {"ATR3CMOS04190KME", {0x13D8, 0x13D9}, {0x88871B84D9, 0x88871B8599}, 16, {512, 256}, 8404992,
     3, 2, 0, 4, 4, 11.0f, 800, {12, 3600000000, 10000},
     4, 0, 0, 0, 0, 1, 1, 0, 0, 140, {4, 4}, 0, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{2048, 2048, 22, 1, 1}, {1024, 1024, 22, 2, 1}}},
    {"ATR3CMOS101830KMA", {0x1507, 0x1508}, {0x180835F84D9, 0x180835F8599}, 16, {512, 256}, 203670016,
     2, 4, 4, 4, 4, 3.76f, 10000, {150, 3600000000, 10000},
     4, 0, 0, 0, 0, 1, 1, 0, 0, 160, {4, 4}, 1, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{11648, 8742, 3, 1, 1}, {5824, 4370, 12, 2, 1}, {3872, 2912, 27, 3, 1}, {1280, 970, 191, 9, 1}}},
    {"ATR3CMOS101830KPA", {0x1594, 0x1595}, {0x180835F84C9, 0x180835F8589}, 16, {512, 256}, 203670016,
     2, 4, 4, 4, 4, 3.76f, 10000, {150, 3600000000, 10000},
     1, 1, 0, 0, 0, 1, 1, 0, 0, 160, {4, 4}, 0, {1, 0, 0}, 100,
     {547, 256, 415}, {1.290412, -0.335646, 0.045234, -0.244604, 1.609086, -0.364482, -0.030403, -0.478132, 1.508535},
     {{11648, 8742, 3, 1, 1}, {5824, 4370, 12, 2, 1}, {3872, 2912, 27, 3, 1}, {1280, 970, 191, 9, 1}}},
    {"ATR3CMOS150830KMA", {0x1515, 0x1516}, {0x180835F84D9, 0x180835F8599}, 16, {512, 256}, 301681664,
     2, 4, 4, 4, 4, 3.76f, 10000, {150, 3600000000, 10000},
     4, 0, 0, 0, 0, 1, 1, 0, 0, 160, {4, 4}, 1, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{14176, 10640, 2, 1, 1}, {7072, 5320, 8, 2, 1}, {4704, 3546, 18, 3, 1}, {1568, 1178, 162, 9, 1}}},
    {"ATR3CMOS01760KPD", {0x14F1, 0x14F2}, {0x4D0870F24C9, 0x4D0870F2589}, 12, {512, 256}, 3536384,
     9, 1, 0, 1, 0, 9.0f, 25000, {6, 3600000000, 2000},
     1, 1, 1, 0, 0, 1, 1, 0, 0, 61, {4, 2}, 0, {1, 0, 0}, 200,
     {468, 256, 466}, {1.642039, -0.54139, -0.100649, -0.300427, 1.743467, -0.443041, 0.212152, -0.895449, 1.683297},
     {{1600, 1100, 98, 1, 1}}},
    {"ATR3CMOS02300KMC", {0x1505, 0x1506}, {0xC8870B84D9, 0xC8870B8599}, 16, {512, 256}, 4624384,
     9, 2, 2, 1, 0, 12.0f, 5000, {30, 300000000, 10000},
     4, 0, 1, 0, 0, 1, 1, 0, 0, 61, {4, 2}, 0, {1152, 0, 0}, 200,
     {0, 0, 0}, {},
     {{1920, 1200, 120, 1, 1}, {960, 600, 240, 2, 1}}},
    {"ATR3CMOS02300KPC", {0x1503, 0x1504}, {0x4C0870F24C9, 0x4C0870F2589}, 12, {512, 256}, 4624384,
     9, 2, 2, 1, 0, 12.0f, 5000, {30, 300000000, 10000},
     1, 1, 1, 0, 0, 1, 1, 0, 0, 61, {4, 2}, 0, {1, 0, 0}, 200,
     {458, 256, 474}, {1.404771, -0.213838, -0.190932, -0.243525, 1.396688, -0.153163, 0.056394, -0.43442, 1.378026},
     {{1920, 1200, 120, 1, 1}, {960, 600, 240, 2, 1}}},
    {"ATR3CMOS07040KPD", {0x13E4, 0x13E5}, {0x4D0830F24C9, 0x4D0830F2589}, 12, {512, 256}, 14096384,
     9, 2, 2, 1, 0, 4.5f, 25000, {6, 3600000000, 2000},
     1, 1, 0, 0, 0, 1, 1, 0, 0, 61, {4, 2}, 0, {1, 0, 0}, 200,
     {457, 256, 482}, {1.612665, -0.296923, -0.315742, -0.419163, 1.933209, -0.514046, 0.132316, -0.67096, 1.538644},
     {{3200, 2200, 51, 1, 1}, {1600, 1100, 133, 2, 1}}},
    {"ATR3CMOS08980KMB", {0x141E, 0x141F}, {0x580874B44D9, 0x580874B4599}, 14, {512, 256}, 17968384,
     2, 3, 3, 1, 0, 3.76f, 10000, {100, 3600000000, 10000},
     4, 0, 0, 0, 0, 1, 1, 0, 0, 61, {4, 2}, 1, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{2992, 3000, 40, 1, 1}, {1488, 1500, 60, 2, 1}, {992, 998, 180, 3, 1}}},
    {"ATR3CMOS08980KPB", {0x141C, 0x141D}, {0x580870F44C9, 0x580870F4589}, 14, {512, 256}, 17968384,
     2, 3, 3, 1, 0, 3.76f, 10000, {100, 3600000000, 10000},
     1, 1, 0, 0, 0, 1, 1, 0, 0, 61, {4, 2}, 0, {1, 0, 0}, 100,
     {555, 256, 443}, {1.752276, -0.591399, -0.160876, -0.317302, 1.927348, -0.610046, 0.156112, -0.847088, 1.690976},
     {{2992, 3000, 40, 1, 1}, {1488, 1500, 60, 2, 1}, {992, 998, 180, 3, 1}}},
    {"ATR3CMOS11590KMB", {0x1439, 0x143A}, {0x480874B44D9, 0x480874B4599}, 14, {512, 256}, 23199232,
     2, 4, 4, 1, 0, 4.63f, 16000, {100, 3600000000, 10000},
     4, 0, 1, 0, 0, 1, 1, 0, 0, 61, {4, 4}, 1, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{4128, 2808, 30, 1, 1}, {4096, 2160, 40, 1, 1}, {2048, 1080, 60, 2, 1}, {1360, 720, 90, 3, 1}}},
    {"ATR3CMOS25940KMD", {0x13DE, 0x13DF}, {0x580874B84D9, 0x580874B8599}, 16, {512, 256}, 51899648,
     2, 3, 3, 1, 0, 3.76f, 10000, {100, 3600000000, 10000},
     4, 0, 1, 0, 0, 1, 1, 0, 0, 61, {4, 2}, 1, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{6224, 4168, 14, 1, 1}, {3104, 2084, 37, 2, 1}, {2064, 1386, 110, 3, 1}}},
    {"ATR3CMOS25940KPC", {0x13DC, 0x13DD}, {0x580870F84C9, 0x580870F8589}, 16, {512, 256}, 51899648,
     2, 3, 3, 1, 0, 3.76f, 10000, {100, 3600000000, 10000},
     1, 1, 1, 0, 0, 1, 1, 0, 0, 61, {4, 2}, 0, {1, 0, 0}, 100,
     {544, 256, 426}, {1.520098, -0.381791, -0.138307, -0.195978, 1.67181, -0.475831, 0.074224, -0.532917, 1.458693},
     {{6224, 4168, 14, 1, 1}, {3104, 2084, 37, 2, 1}, {2064, 1386, 110, 3, 1}}},
    {"ATR3CMOS46370KMB", {0x143D, 0x143E}, {0x480874B24D9, 0x480874B2599}, 12, {512, 256}, 92747776,
     2, 8, 8, 1, 0, 2.315f, 5000, {100, 3600000000, 10000},
     4, 0, 1, 0, 0, 1, 1, 0, 0, 61, {4, 4}, 1, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{8256, 5616, 8, 1, 1}, {4080, 2808, 30, 1, 1}, {7408, 5556, 9, 1, 1}, {3696, 2778, 36, 1, 1},
      {8176, 4320, 10, 1, 1}, {4096, 2160, 34, 1, 1}, {2048, 1080, 64, 2, 1}, {1360, 720, 87, 3, 1}}},
};
// clang-format on

const size_t kBeforeGroup12 = kGroup01RowCount + kGroup02RowCount + kGroup03RowCount + kGroup04RowCount +
                              kGroup05RowCount + kGroup06RowCount + kGroup07RowCount + kGroup08RowCount +
                              kGroup09RowCount + kGroup10RowCount + kGroup11RowCount;

// Ties the table to its place in the catalogue: the models, their number (16), the first slot and
// the row count from the group's header. The values are positional, so their order has to match
// the members of the struct. The first slot is the sum of the row counts of groups 1 to 11, so a
// row added to an earlier group moves this one without an edit here. Two identifiers a model make
// 32 rows.
const rowcheck::Group kRows = {kGroup12, std::size(kGroup12), kBeforeGroup12, kGroup12RowCount};

// Slot order is the order of the table, not that of the identifiers: 0x1505 stands before 0x1503
// and 0x141E before 0x141C. A new model therefore has to go in at the same position in the table
// and in the catalogue.
TEST(Group12Rows, RegisteredInSlotOrderAndFoundByProductIdentifier) {
  // Pins the start of the group from outside the table: the slot below the computed first one has
  // to hold the last row of group 11. A wrong sum of the earlier counts shows up here as a wrong
  // neighbour. Being an EXPECT, a mismatch still lets the row checks below run.
  EXPECT_EQ(Catalogue().slot(kBeforeGroup12 - 1).pid[0], kGroup11Rows.back().pid[0]);  // right after group 11
  rowcheck::CheckRegistered(kRows);
}

// In each entry the second identifier is the first plus one, as 0x13C4 and 0x13C5, and the two
// flag words differ in just two bits: the first has 0x40 where the second has 0x100, as in
// 0x88871B84D9 and 0x88871B8599.
TEST(Group12Rows, NamesAndPairs) { rowcheck::CheckNamesAndPairs(kRows); }

// The expected values are positional too, so a value left out shifts those after it. The longest
// exposure, 3600000000, fits an unsigned 32-bit integer but not a signed one. Monochrome models
// leave the colour matrix as {}, which stands for zeros. The preview count equals the number of
// resolutions listed, while the still count may be 0, as for ATR3CMOS04190KMD.
TEST(Group12Rows, EveryFieldOfEachRow) { rowcheck::CheckEveryField(kRows); }

// Throughout the table, flags with 0x8000 go with 16 bits, 0x4000 with 14 and 0x2000 with 12, and
// the block is 512 KiB for the first row of a pair and 256 for the second. The frame buffer is the
// first resolution at two bytes a pixel plus 16384, for the 12-bit models as well: 1600 x 1100 x 2
// + 16384 = 3536384 for ATR3CMOS01760KPD, and 2048 x 2048 x 2 + 16384 = 8404992 for
// ATR3CMOS04190KMC.
TEST(Group12Rows, Completion) { rowcheck::CheckCompletion(kRows); }

// The refusal can't hold for the whole table: the link training test opens 0x13C4, 0x13D6 and
// 0x13D8 of this group and expects S_OK. It concerns just the rows that are listed ahead of their
// camera object, which the other tests here still check in full.
TEST(Group12Rows, RowsWithoutACameraObjectRefuseTheOpen) {
  rowcheck::CheckRowsWithoutACameraObjectRefuseTheOpen(kRows);
}

}  // namespace catalogue_rows_test
}  // namespace vantrel
