// The catalogue rows of model groups 9 and 10 as the product sheets give
// them: two rows per model (the USB 2.0 twin after its USB 3 row), group 9's
// right after group 8's and group 10's after them, every row found by its
// product identifier, completed with the bit depth, block size and published
// resolution count the sheets state. Rows whose camera object is not built
// yet are listed but refuse the open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "device/catalogue.h"
#include "host/overlapped.h"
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
#include "models/group10/itcmos02810kpa.h"
#include "models/group10/itcmos02830kmb.h"
#include "nerilux.h"
#include "usb/discovery.h"

namespace vantrel {
namespace catalogue_rows_test {

// One model of the sheet and both its rows.
struct ModelValues {
  const char* model;  // the model's display name (its internal name where two share one)
  const char* base;   // the model whose display name it shares, or null
  // Index 0 belongs to the even catalogue row and index 1 to the odd one, so the tests select with
  // `i % 2`. The second identifier has to be the first plus one, for example 0x1483 and 0x1484.
  uint16_t pid[2];    // USB 3 row, USB 2.0 row
  // Full 64-bit words, since bits above 31 are in use. The two differ in bits 6 and 8 alone:
  // 0x450C71C2449 ^ 0x450C71C2509 = 0x140.
  uint64_t flag[2];   // as the sheet gives them (they carry the completion's bits)
  // `speed` is expected both as the row's maximum and as its default. `preview` counts the listed
  // resolutions and has to equal the length of `resolutions` below. `fan` is the maximum fan speed
  // only; the default stands in `fanDefault`.
  uint32_t speed, preview, still, fan, ioLines;
  float pixel;  // micrometres, both ways
  // In the order minimum, maximum, default.
  uint32_t expo[3];
  uint16_t gainMax;
  uint8_t bitdepth;
  // Not always the length of `resolutions`: the two models with `skip` set to 1 list three
  // resolutions but publish 5.
  uint32_t resolutionNumber;
  // In KiB, USB 3 row first; the tests multiply by 1024 before comparing with the row's byte
  // count.
  uint32_t blockKiB[2];
  // `mosaic` also settles the expected `curve`: 4, used by the monochrome models, stands for curve
  // 0, and any other value for curve 1.
  uint8_t mosaic, cg, lowNoise, tecOn;
  // Signed, because the permitted range checked for the rows runs from -500 to 400.
  int32_t tecTarget;
  // `heat` holds the maximum and then the default. `hdr` holds factor, offset and threshold; the
  // catalogue row keeps the first two packed into one 32-bit word, so they have to fit 16 bits
  // each.
  uint16_t fanDefault, tecVoltage, heat[2], black, hdr[3];
  uint8_t skip;
  uint32_t aeStep;
  uint8_t zeroOffset;
  // Zero in all but one model, the one with pid 0x1339, which gives 2048.
  uint16_t regions;
  uint32_t wb[3];  // all zero for a monochrome model
  // Nine factors compared one by one. Monochrome entries write `{}`, which value-initialises all
  // nine to 0.0, so their catalogue rows must hold zeros too.
  double matrix[9];
  // Full resolution first, then the smaller ones, each as width, height, frame rate and the two
  // parts of the pitch ratio. The order counts, because the tests compare entry by entry with the
  // row's table.
  std::vector<ResolutionRow> resolutions;
};

// clang-format off
const ModelValues kGroup9[] = {
    {"ITCMOS01760KPA", nullptr, {0x1483, 0x1484}, {0x450C71C2449, 0x450C71C2509}, 9, 1, 0, 0, 3, 9.0f, {6, 15000000, 2000}, 5000, 12, 1, {512, 256},
     1, 1, 0, 0, 100, 0, 0, {0, 0}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {465, 256, 498},
     {1.636978, -0.326912, -0.310066, -0.427237, 1.981837, -0.554600, 0.145297, -0.739285, 1.593988},
     {{1600, 1100, 98, 1, 1}}},
    {"ITCMOS01740KPA", nullptr, {0x150D, 0x150E}, {0x550C71C2449, 0x550C71C2509}, 9, 1, 0, 0, 3, 9.0f, {6, 15000000, 2000}, 5000, 12, 1, {512, 256},
     1, 1, 1, 0, 100, 0, 0, {0, 0}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {465, 256, 498},
     {1.636978, -0.326912, -0.310066, -0.427237, 1.981837, -0.554600, 0.145297, -0.739285, 1.593988},
     {{1584, 1100, 210, 1, 1}}},
    {"ITCMOS02300KPA", nullptr, {0x14EB, 0x14EC}, {0x450831C2049, 0x450831C2109}, 9, 1, 0, 0, 3, 5.86f, {15, 15000000, 2000}, 4800, 12, 1, {512, 256},
     1, 0, 0, 0, 100, 0, 0, {0, 0}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {457, 256, 482},
     {1.612665, -0.296923, -0.315742, -0.419163, 1.933209, -0.514046, 0.132316, -0.670960, 1.538644},
     {{1920, 1200, 164, 1, 1}}},
    {"itcmos02300kpb", nullptr, {0x13B9, 0x13BA}, {0x50831C2049, 0x50831C2109}, 9, 1, 0, 0, 3, 5.86f, {42, 15000000, 2000}, 4800, 12, 1, {512, 256},
     1, 0, 0, 0, 100, 0, 0, {0, 0}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {457, 256, 482},
     {1.612665, -0.296923, -0.315742, -0.419163, 1.933209, -0.514046, 0.132316, -0.670960, 1.538644},
     {{1920, 1200, 30, 1, 1}}},
    {"itcmos02300kpb_r2", "itcmos02300kpb", {0x1598, 0x1599}, {0x50C31C2049, 0x50C31C2109}, 9, 1, 0, 0, 3, 5.86f, {42, 15000000, 2000}, 4800, 12, 1, {512, 256},
     1, 0, 0, 0, 100, 0, 0, {0, 0}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {457, 256, 482},
     {1.612665, -0.296923, -0.315742, -0.419163, 1.933209, -0.514046, 0.132316, -0.670960, 1.538644},
     {{1920, 1200, 30, 1, 1}}},
    {"ITCMOS06290KPA", nullptr, {0x1457, 0x1458}, {0x40835C2049, 0x40835C2109}, 9, 2, 0, 0, 3, 2.4f, {17, 15000000, 2000}, 5000, 12, 2, {512, 256},
     1, 0, 0, 0, 100, 0, 0, {0, 0}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {516, 256, 418},
     {1.358517, -0.385351, 0.026834, -0.140172, 1.183550, -0.043378, 0.108396, -0.592409, 1.484013},
     {{3072, 2048, 69, 1, 1}, {1536, 1024, 69, 2, 1}}},
    {"ITCMOS07040KPA", nullptr, {0x1481, 0x1482}, {0x450C71C2449, 0x450C71C2509}, 9, 2, 0, 0, 3, 4.5f, {6, 15000000, 2000}, 5000, 12, 2, {512, 256},
     1, 1, 0, 0, 100, 0, 0, {0, 0}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {457, 256, 482},
     {1.612665, -0.296923, -0.315742, -0.419163, 1.933209, -0.514046, 0.132316, -0.670960, 1.538644},
     {{3200, 2200, 51, 1, 1}, {1584, 1100, 51, 2, 1}}},
    {"ATR3CMOS00480KMA", nullptr, {0x13EA, 0x13EB}, {0x5C8871B84D9, 0x5C8871B8599}, 9, 2, 2, 1, 4, 16.0f, {27, 1000000000, 10000}, 1600, 16, 2, {256, 256},
     4, 0, 0, 1, 200, 1, 61, {4, 4}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {0, 0, 0},
     {},
     {{800, 600, 60, 1, 1}, {400, 300, 60, 2, 1}}},
    {"ATR3CMOS01760KMC", nullptr, {0x14EF, 0x14F0}, {0x4D0871B24D9, 0x4D0871B2599}, 9, 1, 0, 1, 4, 9.0f, {6, 3600000000, 2000}, 25000, 12, 1, {512, 256},
     4, 1, 0, 1, 200, 1, 61, {4, 2}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {0, 0, 0},
     {},
     {{1600, 1100, 98, 1, 1}}},
    {"ATR3CMOS01760KPC", nullptr, {0x14ED, 0x14EE}, {0x4D0871F24C9, 0x4D0871F2589}, 9, 1, 0, 1, 4, 9.0f, {6, 3600000000, 2000}, 25000, 12, 1, {512, 256},
     1, 1, 0, 1, 200, 1, 61, {4, 2}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {468, 256, 466},
     {1.642039, -0.541390, -0.100649, -0.300427, 1.743467, -0.443041, 0.212152, -0.895449, 1.683297},
     {{1600, 1100, 98, 1, 1}}},
    {"ATR3CMOS02300KMB", nullptr, {0x14F7, 0x14F8}, {0x4C8871B84D9, 0x4C8871B8599}, 9, 2, 2, 1, 4, 12.0f, {30, 300000000, 10000}, 5000, 16, 2, {512, 256},
     4, 1, 0, 1, 200, 1, 61, {4, 2}, 0, {1152, 0, 0}, 0, 3, 0, 0,
     {0, 0, 0},
     {},
     {{1920, 1200, 120, 1, 1}, {960, 600, 240, 2, 1}}},
    {"ATR3CMOS02300KPB", nullptr, {0x14F5, 0x14F6}, {0x4C0871F24C9, 0x4C0871F2589}, 9, 2, 2, 1, 4, 12.0f, {30, 300000000, 10000}, 5000, 12, 2, {512, 256},
     1, 1, 0, 1, 200, 1, 61, {4, 2}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {458, 256, 474},
     {1.404771, -0.213838, -0.190932, -0.243525, 1.396688, -0.153163, 0.056394, -0.434420, 1.378026},
     {{1920, 1200, 120, 1, 1}, {960, 600, 240, 2, 1}}},
    {"ATR3CMOS07040KMD", nullptr, {0x1308, 0x1309}, {0x4D0831B24D9, 0x4D0831B2599}, 9, 2, 2, 1, 4, 4.5f, {6, 3600000000, 2000}, 25000, 12, 2, {512, 256},
     4, 0, 0, 1, 200, 1, 61, {4, 2}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {0, 0, 0},
     {},
     {{3200, 2200, 51, 1, 1}, {1600, 1100, 133, 2, 1}}},
    {"ATR3CMOS07040KPC", nullptr, {0x130C, 0x130D}, {0x4D0831F24C9, 0x4D0831F2589}, 9, 2, 2, 1, 4, 4.5f, {6, 3600000000, 2000}, 25000, 12, 2, {512, 256},
     1, 0, 0, 1, 200, 1, 61, {4, 2}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {457, 256, 482},
     {1.612665, -0.296923, -0.315742, -0.419163, 1.933209, -0.514046, 0.132316, -0.670960, 1.538644},
     {{3200, 2200, 51, 1, 1}, {1600, 1100, 133, 2, 1}}},
    {"ATR3CMOS08980KMA", nullptr, {0x1416, 0x1417}, {0x580875B44D9, 0x580875B4599}, 2, 3, 3, 1, 4, 3.76f, {100, 3600000000, 10000}, 10000, 14, 3, {512, 256},
     4, 0, 0, 1, 200, 1, 61, {4, 2}, 1, {1, 0, 0}, 0, 3, 0, 0,
     {0, 0, 0},
     {},
     {{2992, 3000, 40, 1, 1}, {1488, 1500, 60, 2, 1}, {992, 998, 180, 3, 1}}},
    {"ATR3CMOS08980KPA", nullptr, {0x1414, 0x1415}, {0x580871F44C9, 0x580871F4589}, 2, 3, 3, 1, 4, 3.76f, {100, 3600000000, 10000}, 10000, 14, 3, {512, 256},
     1, 0, 0, 1, 200, 1, 61, {4, 2}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {555, 256, 443},
     {1.752276, -0.591399, -0.160876, -0.317302, 1.927348, -0.610046, 0.156112, -0.847088, 1.690976},
     {{2992, 3000, 40, 1, 1}, {1488, 1500, 60, 2, 1}, {992, 998, 180, 3, 1}}},
    {"ATR3CMOS11590KMA", nullptr, {0x1437, 0x1438}, {0x480875B44D9, 0x480875B4599}, 2, 4, 4, 1, 4, 4.63f, {100, 3600000000, 10000}, 16000, 14, 4, {512, 256},
     4, 1, 0, 1, 200, 1, 61, {4, 4}, 1, {1, 0, 0}, 0, 3, 0, 0,
     {0, 0, 0},
     {},
     {{4128, 2808, 30, 1, 1}, {4096, 2160, 40, 1, 1}, {2048, 1080, 60, 2, 1}, {1360, 720, 90, 3, 1}}},
    {"ATR3CMOS11590KPA", nullptr, {0x140E, 0x140F}, {0x480875F44C9, 0x480875F4589}, 2, 4, 4, 1, 4, 4.63f, {100, 3600000000, 10000}, 16000, 14, 4, {512, 256},
     1, 1, 0, 1, 200, 1, 61, {4, 4}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {531, 256, 428},
     {1.531716, -0.439187, -0.092529, -0.304549, 1.727192, -0.422643, 0.108305, -0.603331, 1.495026},
     {{4128, 2808, 30, 1, 1}, {4096, 2160, 40, 1, 1}, {2048, 1080, 60, 2, 1}, {1360, 720, 90, 3, 1}}},
    {"ATR3CMOS19850KMC", nullptr, {0x141A, 0x141B}, {0x4D0831B24D9, 0x4D0831B2599}, 9, 3, 3, 1, 4, 2.4f, {100, 3600000000, 2000}, 5000, 12, 3, {512, 256},
     4, 0, 0, 1, 200, 1, 61, {4, 2}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {0, 0, 0},
     {},
     {{5440, 3648, 15, 1, 1}, {2736, 1824, 50, 2, 1}, {1824, 1216, 61, 3, 1}}},
    {"ATR3CMOS19850KPC", nullptr, {0x1418, 0x1419}, {0x4D0831F24C9, 0x4D0831F2589}, 9, 3, 3, 1, 4, 2.4f, {100, 3600000000, 2000}, 5000, 12, 3, {512, 256},
     1, 0, 0, 1, 200, 1, 61, {4, 2}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {502, 256, 436},
     {1.376664, -0.300068, -0.076595, -0.193335, 1.282028, -0.088693, 0.068079, -0.578624, 1.510545},
     {{5440, 3648, 15, 1, 1}, {2736, 1824, 50, 2, 1}, {1824, 1216, 61, 3, 1}}},
    {"ATR3CMOS20880KPA", nullptr, {0x1471, 0x1472}, {0x4C0871F24C9, 0x4C0871F2589}, 9, 5, 5, 1, 4, 3.3f, {100, 3600000000, 10000}, 2000, 12, 5, {512, 256},
     1, 1, 0, 1, 100, 1, 61, {4, 2}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {455, 256, 464},
     {1.827384, -0.596987, -0.230398, -0.394419, 1.951820, -0.557401, 0.122981, -0.703210, 1.580229},
     {{5280, 3954, 5, 1, 1}, {3952, 3952, 5, 1, 1}, {2640, 1976, 15, 2, 1}, {1760, 1316, 30, 3, 1}, {576, 438, 215, 9, 1}}},
    {"ATR3CMOS25940KMC", nullptr, {0x1412, 0x1413}, {0x5C0875B84D9, 0x5C0875B8599}, 9, 3, 3, 1, 4, 3.76f, {100, 3600000000, 10000}, 10000, 16, 3, {512, 256},
     4, 1, 0, 1, 200, 1, 61, {4, 2}, 3, {1, 0, 0}, 0, 3, 0, 0,
     {0, 0, 0},
     {},
     {{6224, 4168, 14, 1, 1}, {3104, 2084, 37, 2, 1}, {2064, 1386, 110, 3, 1}}},
    {"ATR3CMOS25940KPA", nullptr, {0x1410, 0x1411}, {0x5C0871F84C9, 0x5C0871F8589}, 9, 3, 3, 1, 4, 3.76f, {100, 3600000000, 10000}, 10000, 16, 3, {512, 256},
     1, 1, 0, 1, 200, 1, 61, {4, 2}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {544, 256, 426},
     {1.520098, -0.381791, -0.138307, -0.195978, 1.671810, -0.475831, 0.074224, -0.532917, 1.458693},
     {{6224, 4168, 14, 1, 1}, {3104, 2084, 37, 2, 1}, {2064, 1386, 110, 3, 1}}},
};

// Entries are positional, like those of kGroup9: entry n describes rows 2n and 2n + 1 of the
// group, so the order here must be the registration order, which is not the order of the product
// identifiers. A model with a `base` shares only the display name with it; other values may
// differ, as with pids 0x13B1 and 0x14BE, whose full-size frame rates are 155 and 220.
const ModelValues kGroup10[] = {
    {"ITCMOS12500KPA", nullptr, {0x14F9, 0x14FA}, {0x440871C2049, 0x440871C2109}, 9, 2, 2, 0, 4, 2.0f, {13, 15000000, 10000}, 5000, 12, 2, {512, 256},
     1, 1, 0, 0, 100, 0, 0, {0, 0}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {482, 256, 449},
     {1.497918, -0.447877, -0.050041, -0.555411, 2.162109, -0.606698, -0.024958, -0.884665, 1.909623},
     {{3536, 3536, 30, 1, 1}, {1760, 1760, 60, 2, 1}}},
    {"ITCMOS12290KMA", nullptr, {0x1359, 0x135A}, {0x45083182479, 0x45083182539}, 9, 3, 3, 0, 4, 2.74f, {12, 15000000, 2000}, 5000, 12, 5, {512, 256},
     4, 0, 0, 0, 100, 0, 0, {0, 0}, 0, {1, 0, 0}, 1, 3, 0, 0,
     {0, 0, 0},
     {},
     {{4096, 3000, 28, 1, 1}, {2048, 1500, 100, 2, 1}, {1024, 750, 100, 4, 1}}},
    {"ITCMOS12290KMB", nullptr, {0x14CC, 0x14CD}, {0x20045083182459, 0x20045083182519}, 9, 3, 3, 0, 4, 3.45f, {20, 15000000, 10000}, 5000, 12, 3, {512, 256},
     4, 0, 0, 0, 100, 0, 0, {0, 0}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {0, 0, 0},
     {},
     {{4096, 3000, 28, 1, 1}, {2048, 1500, 100, 2, 1}, {1008, 750, 100, 4, 1}}},
    {"ITCMOS12290KPA", nullptr, {0x135B, 0x135C}, {0x450831C2449, 0x450831C2509}, 9, 3, 3, 0, 4, 2.74f, {12, 15000000, 2000}, 5000, 12, 3, {512, 256},
     1, 0, 0, 0, 100, 0, 0, {0, 0}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {592, 256, 497},
     {1.487655, -0.237005, -0.250651, -0.401775, 1.747072, -0.345297, 0.137823, -0.648191, 1.510368},
     {{4096, 3000, 28, 1, 1}, {2048, 1500, 100, 2, 1}, {1024, 750, 100, 4, 1}}},
    {"ITCMOS12290KPB", nullptr, {0x14CE, 0x14CF}, {0x450831C2449, 0x450831C2509}, 9, 3, 3, 0, 4, 3.45f, {30, 15000000, 10000}, 5000, 12, 3, {512, 256},
     1, 0, 0, 0, 100, 0, 0, {0, 0}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {468, 256, 490},
     {1.524979, -0.283296, -0.241683, -0.377614, 1.836539, -0.458925, 0.098343, -0.672711, 1.574368},
     {{4096, 3000, 28, 1, 1}, {2048, 1500, 100, 2, 1}, {1024, 750, 100, 4, 1}}},
    {"ITCMOS01310KMA", nullptr, {0x1337, 0x1338}, {0x50887188459, 0x50887188519}, 3, 2, 0, 0, 4, 9.76f, {63, 60000000, 10000}, 1600, 16, 2, {512, 256},
     4, 0, 0, 0, 100, 0, 0, {0, 0}, 0, {4162, 3929, 3800}, 0, 3, 0, 0,
     {0, 0, 0},
     {},
     {{1280, 1024, 90, 1, 1}, {640, 512, 90, 2, 1}}},
    {"itcmos01560kma", nullptr, {0x13B3, 0x13B4}, {0x45083182459, 0x45083182519}, 9, 2, 0, 0, 4, 3.45f, {15, 15000000, 2000}, 5000, 12, 2, {512, 256},
     4, 0, 0, 0, 100, 0, 0, {0, 0}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {0, 0, 0},
     {},
     {{1440, 1080, 155, 1, 1}, {720, 540, 523, 2, 1}}},
    {"itcmos01560kma_r2", "itcmos01560kma", {0x14C0, 0x14C1}, {0x45083182459, 0x45083182519}, 9, 2, 0, 0, 4, 3.45f, {15, 15000000, 2000}, 5000, 12, 2, {512, 256},
     4, 0, 0, 0, 100, 0, 0, {0, 0}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {0, 0, 0},
     {},
     {{1440, 1080, 155, 1, 1}, {720, 540, 523, 2, 1}}},
    {"itcmos01560kpa", nullptr, {0x13B1, 0x13B2}, {0x450831C2449, 0x450831C2509}, 9, 2, 0, 0, 4, 3.45f, {15, 15000000, 2000}, 5000, 12, 2, {512, 256},
     1, 0, 0, 0, 100, 0, 0, {0, 0}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {456, 256, 493},
     {1.237851, -0.254440, 0.016588, -0.284764, 1.440001, -0.155237, 0.109099, -0.611869, 1.502770},
     {{1440, 1080, 155, 1, 1}, {720, 540, 523, 2, 1}}},
    {"itcmos01560kpa_r2", "itcmos01560kpa", {0x14BE, 0x14BF}, {0x450831C2449, 0x450831C2509}, 9, 2, 0, 0, 4, 3.45f, {15, 15000000, 2000}, 5000, 12, 2, {512, 256},
     1, 0, 0, 0, 100, 0, 0, {0, 0}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {456, 256, 493},
     {1.237851, -0.254440, 0.016588, -0.284764, 1.440001, -0.155237, 0.109099, -0.611869, 1.502770},
     {{1440, 1080, 220, 1, 1}, {720, 540, 523, 2, 1}}},
    {"itcmos01760kmc", nullptr, {0x1404, 0x1405}, {0x45087182459, 0x45087182519}, 9, 1, 0, 0, 4, 9.0f, {6, 15000000, 2000}, 5000, 12, 1, {512, 256},
     4, 1, 0, 0, 100, 0, 0, {0, 0}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {0, 0, 0},
     {},
     {{1600, 1100, 98, 1, 1}}},
    {"itcmos01760kmc_r2", "itcmos01760kmc", {0x148F, 0x1490}, {0x45087182459, 0x45087182519}, 9, 1, 0, 0, 4, 9.0f, {6, 15000000, 2000}, 5000, 12, 1, {512, 256},
     4, 1, 0, 0, 100, 0, 0, {0, 0}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {0, 0, 0},
     {},
     {{1600, 1100, 98, 1, 1}}},
    {"itcmos01760kpb", nullptr, {0x1402, 0x1403}, {0x450871C2449, 0x450871C2509}, 9, 1, 0, 0, 4, 9.0f, {6, 15000000, 2000}, 5000, 12, 1, {512, 256},
     0, 1, 0, 0, 100, 0, 0, {0, 0}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {465, 256, 498},
     {1.636978, -0.326912, -0.310066, -0.427237, 1.981837, -0.554600, 0.145297, -0.739285, 1.593988},
     {{1600, 1100, 98, 1, 1}}},
    {"itcmos01760kpb_r2", "itcmos01760kpb", {0x148D, 0x148E}, {0x450871C2449, 0x450871C2509}, 9, 1, 0, 0, 4, 9.0f, {6, 15000000, 2000}, 5000, 12, 1, {512, 256},
     1, 1, 0, 0, 100, 0, 0, {0, 0}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {465, 256, 498},
     {1.636978, -0.326912, -0.310066, -0.427237, 1.981837, -0.554600, 0.145297, -0.739285, 1.593988},
     {{1600, 1100, 98, 1, 1}}},
    {"ITCMOS02070KMA", nullptr, {0x14DD, 0x14DE}, {0x44083182059, 0x44083182119}, 9, 2, 2, 0, 4, 4.0f, {50, 300000000, 10000}, 15000, 12, 2, {512, 256},
     4, 0, 0, 0, 100, 0, 0, {0, 0}, 0, {1, 0, 0}, 0, 4, 0, 0,
     {0, 0, 0},
     {},
     {{1920, 1080, 105, 1, 1}, {960, 540, 105, 2, 1}}},
    {"ITCMOS02070KPA", nullptr, {0x14DB, 0x14DC}, {0x440831C2049, 0x440831C2109}, 9, 2, 2, 0, 4, 4.0f, {50, 300000000, 10000}, 15000, 12, 2, {512, 256},
     1, 0, 0, 0, 100, 0, 0, {0, 0}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {465, 256, 498},
     {1.636978, -0.326912, -0.310066, -0.427237, 1.981837, -0.554600, 0.145297, -0.739285, 1.593988},
     {{1920, 1080, 105, 1, 1}, {960, 540, 105, 2, 1}}},
    {"ITCMOS02300KMC", nullptr, {0x12A3, 0x12A4}, {0x45083582059, 0x45083582119}, 9, 1, 0, 0, 4, 5.86f, {15, 15000000, 2000}, 4800, 12, 1, {512, 256},
     4, 0, 0, 0, 100, 0, 0, {0, 0}, 1, {1, 0, 0}, 0, 3, 1, 0,
     {0, 0, 0},
     {},
     {{1920, 1200, 164, 1, 1}}},
    {"ITCMOS02300KMD", nullptr, {0x12A7, 0x12A8}, {0x45083182059, 0x45083182119}, 9, 1, 0, 0, 4, 5.86f, {42, 15000000, 2000}, 4800, 12, 1, {512, 256},
     4, 0, 0, 0, 100, 0, 0, {0, 0}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {0, 0, 0},
     {},
     {{1920, 1200, 30, 1, 1}}},
    {"itcmos02300kpc", nullptr, {0x12A1, 0x12A2}, {0x450831C2049, 0x450831C2109}, 9, 1, 0, 0, 4, 5.86f, {15, 15000000, 2000}, 4800, 12, 1, {512, 256},
     1, 0, 0, 0, 100, 0, 0, {0, 0}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {457, 256, 482},
     {1.612665, -0.296923, -0.315742, -0.419163, 1.933209, -0.514046, 0.132316, -0.670960, 1.538644},
     {{1920, 1200, 164, 1, 1}}},
    {"itcmos02300kpc_r2", "itcmos02300kpc", {0x14E1, 0x14E2}, {0x450831C2049, 0x450831C2109}, 9, 1, 0, 0, 4, 5.86f, {15, 15000000, 2000}, 4800, 12, 1, {512, 256},
     1, 0, 0, 0, 100, 0, 0, {0, 0}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {457, 256, 482},
     {1.612665, -0.296923, -0.315742, -0.419163, 1.933209, -0.514046, 0.132316, -0.670960, 1.538644},
     {{1920, 1200, 164, 1, 1}}},
    {"ITCMOS24390KMA", nullptr, {0x134D, 0x134E}, {0x45083182479, 0x45083182539}, 9, 3, 3, 0, 4, 2.74f, {30, 15000000, 2000}, 5000, 12, 5, {512, 256},
     4, 0, 0, 0, 100, 0, 0, {0, 0}, 0, {1, 0, 0}, 1, 3, 0, 0,
     {0, 0, 0},
     {},
     {{5312, 4592, 17, 1, 1}, {2640, 2288, 17, 2, 1}, {1312, 1144, 17, 4, 1}}},
    {"ITCMOS24390KPA", nullptr, {0x134F, 0x1350}, {0x450831C2449, 0x450831C2509}, 9, 3, 3, 0, 4, 2.74f, {30, 15000000, 2000}, 5000, 12, 3, {512, 256},
     1, 0, 0, 0, 100, 0, 0, {0, 0}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {592, 256, 497},
     {1.487655, -0.237005, -0.250651, -0.401775, 1.747072, -0.345297, 0.137823, -0.648191, 1.510368},
     {{5312, 4592, 17, 1, 1}, {2640, 2288, 17, 2, 1}, {1312, 1144, 17, 4, 1}}},
    {"ITCMOS26210KMA", nullptr, {0x1479, 0x147A}, {0x45083182459, 0x45083182519}, 9, 3, 3, 0, 4, 9.0f, {15, 15000000, 2000}, 500, 12, 3, {512, 256},
     4, 0, 0, 0, 100, 0, 0, {0, 0}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {0, 0, 0},
     {},
     {{5120, 5120, 15, 1, 1}, {2560, 2560, 27, 2, 1}, {1280, 1280, 53, 4, 1}}},
    {"ITCMOS26210KPA", nullptr, {0x1477, 0x1478}, {0x450831C2449, 0x450831C2509}, 9, 3, 3, 0, 4, 9.0f, {15, 15000000, 2000}, 5000, 12, 3, {512, 256},
     1, 0, 0, 0, 100, 0, 0, {0, 0}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {587, 256, 477},
     {1.456096, -0.390259, -0.065837, -0.270855, 1.521989, -0.251134, 0.109332, -0.585756, 1.476424},
     {{5120, 5120, 15, 1, 1}, {2560, 2560, 27, 2, 1}, {1280, 1280, 53, 4, 1}}},
    {"ITCMOS02830KMB", nullptr, {0x13CA, 0x13CB}, {0x45087182459, 0x45087182519}, 9, 2, 0, 0, 4, 4.5f, {6, 15000000, 2000}, 5000, 12, 2, {512, 256},
     4, 1, 0, 0, 100, 0, 0, {0, 0}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {0, 0, 0},
     {},
     {{1936, 1464, 121, 1, 1}, {960, 732, 121, 2, 1}}},
    {"ITCMOS02810KPA", nullptr, {0x13CC, 0x13CD}, {0x450871C2449, 0x450871C2509}, 9, 2, 0, 0, 4, 4.5f, {6, 15000000, 2000}, 5000, 12, 2, {512, 256},
     1, 1, 0, 0, 100, 0, 0, {0, 0}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {457, 256, 482},
     {1.612665, -0.296923, -0.315742, -0.419163, 1.933209, -0.514046, 0.132316, -0.670960, 1.538644},
     {{1920, 1464, 121, 1, 1}, {960, 732, 121, 2, 1}}},
    {"ITCMOS00390KMA", nullptr, {0x13C8, 0x13C9}, {0x45083182459, 0x45083182519}, 9, 1, 0, 0, 4, 6.9f, {16, 15000000, 2000}, 5000, 12, 1, {256, 256},
     4, 0, 0, 0, 100, 0, 0, {0, 0}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {0, 0, 0},
     {},
     {{720, 540, 522, 1, 1}}},
    {"ITCMOS00390KMB", nullptr, {0x1386, 0x1387}, {0x4083188059, 0x4083188119}, 9, 1, 0, 0, 4, 9.6f, {17, 60000000, 2000}, 5000, 16, 1, {256, 256},
     4, 0, 0, 0, 100, 0, 0, {0, 0}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {0, 0, 0},
     {},
     {{768, 512, 20, 1, 1}}},
    {"ITCMOS04090KPA", nullptr, {0x13F6, 0x13F7}, {0x40871C2449, 0x40871C2509}, 9, 1, 0, 0, 4, 2.9f, {11, 15000000, 2000}, 5000, 12, 1, {512, 256},
     1, 1, 0, 0, 100, 0, 0, {0, 0}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {460, 256, 403},
     {1.542550, -0.531062, -0.011488, -0.323973, 1.660886, -0.336913, 0.061678, -0.786031, 1.724352},
     {{2688, 1520, 90, 1, 1}}},
    {"ITCMOS04190KMA", nullptr, {0x1339, 0x133A}, {0x4887588059, 0x4887588119}, 9, 2, 2, 0, 4, 6.5f, {50, 3600000000, 10000}, 2100, 16, 2, {512, 256},
     4, 0, 0, 0, 100, 0, 0, {0, 0}, 12, {2089, 1459, 3900}, 0, 3, 0, 2048,
     {0, 0, 0},
     {},
     {{2048, 2048, 45, 1, 1}, {1024, 1024, 45, 2, 1}}},
    {"itcmos45920kma", nullptr, {0x13CE, 0x13CF}, {0x50087582459, 0x50087582519}, 2, 8, 8, 0, 4, 4.63f, {100, 60000000, 10000}, 5000, 12, 8, {512, 256},
     4, 1, 1, 0, 100, 0, 0, {0, 0}, 1, {1, 0, 0}, 0, 3, 0, 0,
     {0, 0, 0},
     {},
     {{8176, 5616, 8, 1, 1}, {4080, 2808, 30, 1, 1}, {7408, 5556, 9, 1, 1}, {3696, 2778, 36, 1, 1}, {8176, 4320, 10, 1, 1}, {4096, 2160, 34, 1, 1}, {2048, 1080, 62, 2, 1}, {1360, 720, 86, 3, 1}}},
    {"itcmos45920kma_r2", "itcmos45920kma", {0x1406, 0x1407}, {0x50087582459, 0x50087582519}, 2, 8, 8, 0, 4, 4.63f, {100, 60000000, 10000}, 5000, 12, 8, {512, 256},
     4, 1, 1, 0, 100, 0, 0, {0, 0}, 1, {1, 0, 0}, 0, 3, 0, 0,
     {0, 0, 0},
     {},
     {{8176, 5616, 8, 1, 1}, {4080, 2808, 30, 1, 1}, {7408, 5556, 9, 1, 1}, {3696, 2778, 36, 1, 1}, {8176, 4320, 10, 1, 1}, {4096, 2160, 34, 1, 1}, {2048, 1080, 64, 2, 1}, {1360, 720, 87, 3, 1}}},
    {"ITCMOS05010KMA", nullptr, {0x13D4, 0x13D5}, {0x45083182459, 0x45083182519}, 9, 2, 0, 0, 4, 3.45f, {15, 15000000, 2000}, 5000, 12, 2, {512, 256},
     4, 0, 0, 0, 100, 0, 0, {0, 0}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {0, 0, 0},
     {},
     {{2448, 2048, 35, 1, 1}, {1216, 1018, 35, 2, 1}}},
    {"itcmos05010kpa", nullptr, {0x140A, 0x140B}, {0x45083182449, 0x45083182509}, 9, 2, 0, 0, 4, 3.45f, {15, 15000000, 2000}, 5000, 12, 2, {512, 256},
     1, 0, 0, 0, 100, 0, 0, {0, 0}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {448, 256, 493},
     {1.502132, -0.405212, -0.096920, -0.304040, 1.659722, -0.355681, 0.142064, -0.673373, 1.531308},
     {{2448, 2048, 35, 1, 1}, {1216, 1018, 35, 2, 1}}},
    {"itcmos05010kpa_r2", "itcmos05010kpa", {0x13D2, 0x13D3}, {0x450831C2449, 0x450831C2509}, 9, 2, 0, 0, 4, 3.45f, {15, 15000000, 2000}, 5000, 12, 2, {512, 256},
     1, 0, 0, 0, 100, 0, 0, {0, 0}, 0, {1, 0, 0}, 0, 3, 0, 0,
     {448, 256, 493},
     {1.502132, -0.405212, -0.096920, -0.304040, 1.659722, -0.355681, 0.142064, -0.673373, 1.531308},
     {{2448, 2048, 35, 1, 1}, {1216, 1018, 35, 2, 1}}},
    {"ITCMOS00480KMA", nullptr, {0x1467, 0x1468}, {0x44887188459, 0x44887188519}, 9, 2, 0, 0, 4, 16.0f, {27, 60000000, 10000}, 1600, 16, 2, {256, 256},
     4, 0, 0, 0, 100, 0, 0, {0, 0}, 0, {7170, 4501, 3540}, 0, 3, 0, 0,
     {0, 0, 0},
     {},
     {{800, 600, 60, 1, 1}, {400, 300, 60, 2, 1}}},
};
// clang-format on

struct Group {
  // Becomes the last part of the test names, so it has to be unique among the groups and made of
  // letters, digits or underscores, as GoogleTest demands of parameter names.
  const char* name;
  // Points into one of the static tables above, so copies of a Group stay valid for the whole run
  // and own nothing.
  const ModelValues* models;
  size_t modelCount;
  // Also the catalogue index of the group's first row. It must be above zero, because one test
  // reads the slot just in front of the group.
  size_t before;  // the rows registered ahead of the group's
  // Twice `modelCount`; the static assertions below tie the two together.
  size_t rows;

  // Turns a row number counted from 0 within the group into a catalogue index. There is no range
  // check here, so callers keep `row` below `rows`, or below `rows - 1` when they also read the
  // next one.
  const ModelSlot& Slot(size_t row) const { return Catalogue().slot(before + row); }
  // Integer division maps both rows of a pair to one model: rows 0 and 1 give models[0], rows 4
  // and 5 give models[2].
  const ModelValues& Of(size_t row) const { return models[row / 2]; }
  const ModelValues* Find(const char* model) const {
    // Compares the text, not the pointers, because a `base` string and the `model` string it
    // refers to are separate literals that need not share an address.
    for (size_t i = 0; i < modelCount; ++i)
      if (std::string(models[i].model) == model) return &models[i];
    // Null tells the caller that the name is not in this group's table; models of the other group
    // are not searched.
    return nullptr;
  }
};

// Relies on groups 1 to 8 being registered in front of group 9 without gaps. Taking the sum from
// the groups' own headers lets a model added to an earlier group move this start along with it.
constexpr size_t kBeforeGroup9 = kGroup01RowCount + kGroup02RowCount + kGroup03RowCount + kGroup04RowCount +
                                 kGroup05RowCount + kGroup06RowCount + kGroup07RowCount + kGroup08RowCount;
// Stops the build when a model is added to the table but not to the catalogue, or the other way
// round. Without it `Of(row)` could read past the end of the table, or the last rows would go
// unchecked.
static_assert(2 * std::size(kGroup9) == kGroup09RowCount, "two rows per model");
static_assert(2 * std::size(kGroup10) == kGroup10RowCount, "two rows per model");

// The order follows the catalogue: group 10 starts where group 9 ends, so its `before` is group
// 9's start plus group 9's row count.
const Group kGroups[] = {
    {"Group9", kGroup9, std::size(kGroup9), kBeforeGroup9, kGroup09RowCount},
    {"Group10", kGroup10, std::size(kGroup10), kBeforeGroup9 + kGroup09RowCount, kGroup10RowCount},
};

// Holds no state of its own. Each TEST_P below runs once per Group, and GetParam() returns the
// group under test.
class Rows : public ::testing::TestWithParam<Group> {};

// Walks the group's slots in order and looks each identifier up again through the library's search
// functions. Pointers are compared rather than contents, so a second row with the same identifier
// in front of this one would be noticed even if its values were equal.
TEST_P(Rows, RegisteredInSlotOrderAndFoundByProductIdentifier) {
  const Group& g = GetParam();
  // Guards the group's lower edge: the slot just ahead must not already hold the group's first
  // identifier. For group 10 that slot is the last row of group 9.
  EXPECT_NE(Catalogue().slot(g.before - 1).pid[0], g.models[0].pid[0]);
  for (size_t i = 0; i < g.rows; ++i) {
    const ModelValues& m = g.Of(i);
    // Even rows take the USB 3 identifier and odd rows the USB 2.0 one. Row 5 is models[2].pid[1],
    // that is 0x14EC.
    const uint16_t pid = m.pid[i % 2];
    // `std::hex` stays in force for what follows it in the stream, so the row number, counted from
    // 1 for the reader, has to be written ahead of it to appear in decimal.
    SCOPED_TRACE(testing::Message() << "row " << i + 1 << ", model " << m.model << ", pid 0x" << std::hex << pid);
    const ModelSlot& s = g.Slot(i);
    // An assertion rather than an expectation: an empty slot means that the group is shorter or
    // shifted, and the remaining comparisons would only repeat that failure for row after row.
    ASSERT_TRUE(s.used());
    EXPECT_EQ(AllModels()[g.before + i], &s.model);  // the pointer list at the same index
    EXPECT_EQ(s.pid[0], pid);
    // The record has room for three identifiers, but the rows of these groups use only the first;
    // the USB 2.0 twin gets a row of its own instead of a second entry here.
    EXPECT_EQ(s.pid[1], 0);
    EXPECT_EQ(s.pid[2], 0);
    EXPECT_EQ(FindModelSlot(pid), &s);  // no other row of the library holds the identifier
    // The lookup by vendor and product has to end at the same record as the lookup by product
    // alone.
    EXPECT_EQ(FindModel(0x0547, pid), &s.model);
    // The whole 64-bit word is compared here, while the legacy record keeps only the low half. For
    // pid 0x1483, 0x450C71C2449 becomes 0xC71C2449, so features flagged above bit 31 do not show
    // in the legacy flags.
    EXPECT_EQ(s.model.flag, m.flag[i % 2]);
    EXPECT_EQ(s.legacy.flag, static_cast<uint32_t>(m.flag[i % 2]));
  }
}

// A row whose model has no camera object yet is listed, but its open stops
// at the row and leaves E_NOTIMPL as the thread's last error.
TEST_P(Rows, RowsWithoutACameraObjectRefuseTheOpen) {
  // Which rows are tested follows from the catalogue itself, not from a list kept here, so a model
  // leaves this test as soon as its row gets a factory of its own.
  const Group& g = GetParam();
  for (size_t i = 0; i < g.rows; ++i) {
    const ModelSlot& s = g.Slot(i);
    // `NoCameraObjectYet` is the placeholder factory. Rows with any other factory are passed over,
    // and if a group has no placeholder left the test passes without checking anything.
    if (s.factory != NoCameraObjectYet) continue;
    SCOPED_TRACE(testing::Message() << "model " << g.Of(i).model << ", pid 0x" << std::hex << s.pid[0]);
    // The refusal concerns the open only: the public lookup still has to return the row's record.
    EXPECT_EQ(Nerilux_get_Model(0x0547, s.pid[0]), &s.model);
    char text[64];
    // Builds a Windows device interface path. Each doubled backslash is one character, and `%04x`
    // writes lower-case digits with leading zeros, so pid 0x14F9 gives `pid_14f9`. The text is 33
    // characters long and fits the buffer with its terminator.
    std::snprintf(text, sizeof text, "\\\\?\\usb#vid_0547&pid_%04x#sim0001", s.pid[0]);
    const std::string narrow(text);
    // Widens byte by byte, which is a correct conversion to UTF-16 only because the path is plain
    // ASCII.
    const std::u16string path(narrow.begin(), narrow.end());
    // Cleared for every row. Otherwise the E_NOTIMPL left by the row before would satisfy the
    // check below even if this open set no error at all.
    host::SetLastError(0);
    // A null handle is the expected result, so there is nothing to close afterwards.
    EXPECT_EQ(nullptr, Nerilux_Open(path.c_str()));
    // E_NOTIMPL is a signed HRESULT while the last error is an unsigned DWORD; the cast compares
    // equal bits without a sign mismatch.
    EXPECT_EQ(static_cast<DWORD>(E_NOTIMPL), host::GetLastError());
  }
}

// Compares the rows with the sheet in two parts: first the values that vary by model, taken from
// the table, then the constants that both groups share. A new model that needs another value for
// one of the constants has to turn it into a column of ModelValues.
TEST_P(Rows, EveryFieldOfEachRow) {
  const Group& g = GetParam();
  for (size_t i = 0; i < g.rows; ++i) {
    const ModelValues& m = g.Of(i);
    SCOPED_TRACE(testing::Message() << "row " << i + 1 << ", model " << m.model);
    const ModelSlot& s = g.Slot(i);
    EXPECT_EQ(s.model.maxspeed, m.speed);
    // The sheet has one speed figure, so a row starts at its highest speed level.
    EXPECT_EQ(s.defspeed, m.speed);
    EXPECT_EQ(s.model.preview, m.preview);
    EXPECT_EQ(s.model.still, m.still);
    EXPECT_EQ(s.model.maxfanspeed, m.fan);
    EXPECT_EQ(s.deffanspeed, m.fanDefault);
    EXPECT_EQ(s.model.ioctrol, m.ioLines);
    // Exact float comparison is right here, because nothing is calculated: 5.86f in the table and
    // the same decimal stored as a float in the row round to the same bits.
    EXPECT_EQ(s.model.xpixsz, m.pixel);
    EXPECT_EQ(s.model.ypixsz, m.pixel);
    EXPECT_EQ(s.modeByteA, m.mosaic);
    // Not a column of its own but derived from `mosaic`: 4 gives 0, while 0 and 1 both give 1. The
    // colour model with pid 0x1402 has mosaic 0 and so still expects curve 1.
    EXPECT_EQ(s.curve, m.mosaic == 4 ? 0 : 1);
    // Both assertions protect the loop below: the first against reading through a null table, the
    // second against indexing `m.resolutions` past its end when an entry's count and list
    // disagree.
    ASSERT_NE(s.resTable, nullptr);
    ASSERT_EQ(m.resolutions.size(), m.preview);
    // `preview` bounds the loop because the row's table is a bare pointer that carries no length.
    for (size_t r = 0; r < m.preview; ++r) {
      const ResolutionRow& want = m.resolutions[r];
      const ResolutionRow& got = s.resTable[r];
      EXPECT_EQ(got.width, want.width) << r;
      EXPECT_EQ(got.height, want.height) << r;
      EXPECT_EQ(got.fps, want.fps) << r;
      // The two parts are compared separately, not as a quotient, so 2/1 and 4/2 would count as
      // different.
      EXPECT_EQ(got.pitchNum, want.pitchNum) << r;
      EXPECT_EQ(got.pitchDen, want.pitchDen) << r;
    }
    EXPECT_EQ(s.gainMax, m.gainMax);
    // The row keeps three separate members for the sheet's triple; index 2 is the default, not the
    // maximum.
    EXPECT_EQ(s.expoMin, m.expo[0]);
    EXPECT_EQ(s.expoMax, m.expo[1]);
    EXPECT_EQ(s.expoDef, m.expo[2]);
    EXPECT_EQ(s.defcg, m.cg);
    EXPECT_EQ(s.deflownoise, m.lowNoise);
    EXPECT_EQ(s.deftec, m.tecOn);
    EXPECT_EQ(s.deftectarget, m.tecTarget);
    // The sheet gives a single voltage, expected as the default and as both ends of the range.
    // Models without cooling have 0 in all three places.
    EXPECT_EQ(s.levelA, m.tecVoltage);
    EXPECT_EQ(s.levelPair[0], m.tecVoltage);  // the range is the default alone
    EXPECT_EQ(s.levelPair[1], m.tecVoltage);
    // Maximum first, then default: {4, 2} means a default of 2 out of at most 4.
    EXPECT_EQ(s.heatMax, m.heat[0]);
    EXPECT_EQ(s.defheat, m.heat[1]);
    EXPECT_EQ(s.defblacklevel, m.black);
    // The factor takes the low 16 bits and the offset the high 16. For pid 0x1339, 2089 (0x829)
    // and 1459 (0x5B3) give 0x05B30829. Both are widened to uint32_t first, because a 16-bit
    // operand would be promoted to signed int and a large offset would shift into the sign bit.
    EXPECT_EQ(s.modeWords.first, uint32_t{m.hdr[0]} | uint32_t{m.hdr[1]} << 16);  // HDR factor and offset
    EXPECT_EQ(s.modeWords.second, m.hdr[2]);                                      // HDR threshold
    EXPECT_EQ(s.defskip, m.skip);
    // The exposure step is kept in a member with a neutral name. It is 3 for every model of the
    // tables but the one with pid 0x14DD, which has 4.
    EXPECT_EQ(s.reserved3, m.aeStep);
    EXPECT_EQ(s.rawOffset, m.zeroOffset);
    EXPECT_EQ(s.maxRoiN, m.regions);
    // Monochrome models have zeros in the sheet, so this also checks that no colour gains were
    // left in their rows.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(s.wbGain[k], m.wb[k]) << k;
    // EXPECT_DOUBLE_EQ accepts a distance of up to four units in the last place, so it tolerates
    // rounding but no difference in a written digit.
    for (int k = 0; k < 9; ++k) EXPECT_DOUBLE_EQ(s.colorMatrix[k], m.matrix[k]) << k;

    // The values of every row of both groups.
    EXPECT_EQ(s.pidgroup, 1);
    // None of these rows has a second table, so `resTable` alone describes the resolutions.
    EXPECT_EQ(s.extTable, nullptr);
    EXPECT_EQ(s.lowpowertime, 0u);
    EXPECT_EQ(s.defres, 0);
    EXPECT_EQ(s.defpixelformat, 0);
    EXPECT_EQ(s.defhighfullwell, 0);
    EXPECT_EQ(s.deflowpower, 0);
    EXPECT_EQ(s.modeByteB, 1);  // the fan off at close
    EXPECT_EQ(s.modeByteC, 0);  // contrast formula
    EXPECT_EQ(s.field, 1);      // frame-read retries
    EXPECT_EQ(s.defdenoise, 0);
    EXPECT_EQ(s.modeByteD, 100);  // denoise maximum
    EXPECT_EQ(s.defAntiShutter, 0);
    EXPECT_EQ(s.defReadoutMode, 0);
    EXPECT_EQ(s.deftriggercancelmode, 0);
    EXPECT_EQ(s.defCDS, 0);
    EXPECT_EQ(s.modeByteE, 0);  // lane
    EXPECT_EQ(s.defusm, 0);
    EXPECT_EQ(s.modeWordA, 500);  // sharpening maximum
    EXPECT_EQ(s.modeWordB, 0);
    EXPECT_EQ(s.voltagebias, 0);
    EXPECT_EQ(s.defvoltagebias, 0);
    // The same range for cooled and uncooled models; the targets in the tables, 100 and 200, lie
    // inside it.
    EXPECT_EQ(s.tecTargetMin, -500);
    EXPECT_EQ(s.tecTargetMax, 400);
    // Lower limit and default coincide, so a camera starts at its lowest gain; only the upper
    // limit varies, from 500 to 25000 in these tables.
    EXPECT_EQ(s.gainMin, 100);
    EXPECT_EQ(s.gainDef, 100);
    EXPECT_EQ(s.lightSourceMax, 0);
    EXPECT_EQ(s.triggerTimeout[0], 102);
    EXPECT_EQ(s.triggerTimeout[1], 4000);
    EXPECT_EQ(s.triggerTimeout[2], 8000);
  }
}

// The completion: the resolutions copied into the record, their maxima, the
// bit depth, block size and published resolution count the sheet states.
TEST_P(Rows, Completion) {
  // Checks what is worked out from a row rather than written in it. The expected maxima are
  // calculated here from the sheet's list and not read from the row's table.
  const Group& g = GetParam();
  for (size_t i = 0; i < g.rows; ++i) {
    const ModelValues& m = g.Of(i);
    SCOPED_TRACE(testing::Message() << "row " << i + 1 << ", model " << m.model);
    const ModelSlot& s = g.Slot(i);
    // Width and height are maximised independently, so the pair need not come from one resolution.
    uint32_t w = 0, h = 0;
    // Runs over the whole fixed array and not just the listed entries, so that unused places are
    // known to be zero. A model with one resolution expects its size at index 0 and 0 x 0 from
    // index 1 on.
    for (size_t r = 0; r < kMaxResolutions; ++r) {
      const bool listed = r < m.resolutions.size();
      EXPECT_EQ(s.model.res[r].width, listed ? m.resolutions[r].width : 0u) << r;
      EXPECT_EQ(s.model.res[r].height, listed ? m.resolutions[r].height : 0u) << r;
      EXPECT_EQ(s.legacy.res[r].width, s.model.res[r].width) << r;
      // The comma joins both updates under the one `if`; for unlisted places neither is evaluated,
      // which keeps the index inside the vector.
      if (listed) w = std::max(w, m.resolutions[r].width), h = std::max(h, m.resolutions[r].height);
    }
    EXPECT_EQ(s.maxWidth, w);
    EXPECT_EQ(s.maxHeight, h);
    EXPECT_EQ(s.bitdepth, m.bitdepth);
    // KiB to bytes: 512 becomes 524288 on the USB 3 row and 256 becomes 262144 on its twin.
    EXPECT_EQ(s.blockSize, m.blockKiB[i % 2] * 1024);
    // Despite its name, this member is expected to hold the published resolution count.
    EXPECT_EQ(s.defectnum, m.resolutionNumber);
    EXPECT_EQ(s.legacy.name, s.model.name);
    EXPECT_EQ(s.legacy.preview, m.preview);
    EXPECT_EQ(s.legacy.still, m.still);
  }
}

// Each model's two rows: one internal name and factory, the second row's
// display name the first's followed by "(USB2.0)", bit 8 in place of bit 6.
// The models the sheet pairs share one display name; no internal name is
// shared with another model of the library.
TEST_P(Rows, NamesAndPairs) {
  // Works on pairs: the even row is compared with its odd twin, then its internal name with the
  // rows registered earlier, then its display name with the other models of the group.
  const Group& g = GetParam();
  // Lives for one group's run. Names shared between groups 9 and 10 are caught by the loop over
  // the earlier slots when group 10 is the parameter.
  std::set<std::string> internalNames;
  // Steps by two, so `i` is the USB 3 row and `i + 1` its USB 2.0 twin. The even row count
  // asserted at compile time keeps `i + 1` in range.
  for (size_t i = 0; i < g.rows; i += 2) {
    const ModelValues& m = g.Of(i);
    SCOPED_TRACE(testing::Message() << "model " << m.model);
    const ModelSlot& a = g.Slot(i);
    const ModelSlot& b = g.Slot(i + 1);
    // Has to hold before the name is put into the set below, since building a std::string from a
    // null pointer is undefined.
    ASSERT_NE(a.internalName, nullptr);
    ASSERT_NE(a.factory, nullptr);
    EXPECT_STREQ(a.internalName, b.internalName);
    EXPECT_EQ(a.factory, b.factory);
    EXPECT_EQ(std::u16string(b.model.name), std::u16string(a.model.name) + u"(USB2.0)");
    // Pointer equality: both rows use one table, so a resolution changed for one link changes for
    // the other as well.
    EXPECT_EQ(a.resTable, b.resTable);
    // The exclusive or leaves exactly the bits in which the twins differ, so this also fails when
    // any other feature bit is set in one row only.
    EXPECT_EQ(a.model.flag ^ b.model.flag, modelflag::kUsb3 | modelflag::kUsb3OverUsb2);
    EXPECT_EQ(b.pid[0], a.pid[0] + 1);
    // `insert` reports false in `.second` when the name is already present, so the second use of
    // an internal name in the group fails here.
    EXPECT_TRUE(internalNames.insert(a.internalName).second) << a.internalName;
    // Covers every row ahead of the group, USB 2.0 rows included. For group 10 that takes in group
    // 9. Later groups are not looked at.
    for (size_t j = 0; j < g.before; ++j) EXPECT_STRNE(a.internalName, Catalogue().slot(j).internalName) << j;

    // Compares the display name with that of every other model of the group. Even rows suffice,
    // because the twins' names were derived from theirs above.
    for (size_t k = 0; k < g.rows; k += 2) {
      const ModelValues& other = g.Of(k);
      if (k == i) continue;
      // The link is written on one side only, so it is tried in both directions: 0x14C0 names
      // 0x13B3's model as its base, not the reverse. The null test comes first because std::string
      // must not be built from a null `base`.
      const bool paired =
          (m.base && std::string(m.base) == other.model) || (other.base && std::string(other.base) == m.model);
      // Tests both ways at once: linked models must share the display name, and unlinked ones must
      // not. Two models with the same `base` would fail against each other, since neither names
      // the other, so at most two models can share a name.
      EXPECT_EQ(paired, std::u16string(a.model.name) == g.Slot(k).model.name) << other.model;
    }
  }
  // A `base` has to name a model of the same table. This points straight at a misspelt entry,
  // where the loop above would only report a pairing that does not match.
  for (size_t i = 0; i < g.modelCount; ++i) {
    if (g.models[i].base) {
      EXPECT_NE(g.Find(g.models[i].base), nullptr) << g.models[i].model;
    }
  }
}

// Runs every TEST_P of Rows for both groups. The generator puts the group's name in the test name,
// as in `Groups/Rows.Completion/Group9`, where the default would be an index.
INSTANTIATE_TEST_SUITE_P(Groups, Rows, ::testing::ValuesIn(kGroups),
                         [](const ::testing::TestParamInfo<Group>& info) { return std::string(info.param.name); });

// The figures the sheets work out: the 3-byte frame buffer of the RGB888
// model against the 2-byte one of its sensor's twin without it, the 256 KiB
// blocks of the rows narrower than 1024 on both links, the bin-or-skip
// models' published count, the last resolution's ratio.
TEST(Group9And10Rows, FiguresTheSheetsState) {
  // Expected sizes are written as products so that the sheet's reasoning stays visible. Both forms
  // add 8192 pixels to the frame: 16384 is 8192 at 2 bytes each. For 1600 x 1100 that makes
  // 1768192 pixels, or 5304576 bytes at 3 bytes per pixel and 3536384 at 2.
  const struct {
    uint16_t pid;
    // `resolutions` is the published count, which exceeds the number of listed sizes for the two
    // bin-or-skip rows.
    uint32_t frameBytes, blockSize, resolutions;
  } cases[] = {
      {0x1483, (1600 * 1100 + 8192) * 3, 512 * 1024, 1},  // ITCMOS01760KPA, RGB888
      {0x1484, (1600 * 1100 + 8192) * 3, 256 * 1024, 1},  // its USB 2.0 row
      {0x14EF, 1600 * 1100 * 2 + 16384, 512 * 1024, 1},   // ATR3CMOS01760KMC, RAW12 only
      {0x13EA, 800 * 600 * 2 + 16384, 256 * 1024, 2},     // ATR3CMOS00480KMA: 800 columns
      {0x1386, 768 * 512 * 2 + 16384, 256 * 1024, 1},     // ITCMOS00390KMB
      {0x1359, 4096 * 3000 * 2 + 16384, 512 * 1024, 5},   // ITCMOS12290KMA: bin or skip
      {0x134D, 5312 * 4592 * 2 + 16384, 512 * 1024, 5},   // ITCMOS24390KMA: bin or skip
      {0x14CC, 4096 * 3000 * 2 + 16384, 512 * 1024, 3},   // ITCMOS12290KMB: RAW12PACK
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "pid 0x" << std::hex << c.pid);
    const ModelSlot* s = FindModelSlot(c.pid);
    // Stops before the dereferences below if an identifier is missing from the catalogue.
    ASSERT_NE(s, nullptr);
    // Independent of the link: the first two cases are twins and expect the same frame size, while
    // their block sizes differ.
    EXPECT_EQ(s->frameBytes, c.frameBytes);
    EXPECT_EQ(s->blockSize, c.blockSize);
    EXPECT_EQ(s->defectnum, c.resolutions);
  }
  const ModelSlot* last = FindModelSlot(0x1471);  // ATR3CMOS20880KPA
  ASSERT_NE(last, nullptr);
  // Makes sure that the table has a fifth entry before index 4 is read through the bare pointer.
  ASSERT_EQ(last->model.preview, 5u);
  // The ratio is a stated figure and not one to derive from the sizes: this entry is 576 wide
  // against a full 5280, which divides to about 9.17, yet the ratio is 9/1.
  EXPECT_EQ(last->resTable[4].pitchNum, 9u);
  EXPECT_EQ(last->resTable[4].pitchDen, 1u);
}

// ITCMOS02830KMB and ITCMOS02810KPA have a camera object now, run against
// the simulator only (their start-up table is known only in part).
TEST(Group10Rows, The1936x1464CamerasRunOnTheSimulatorOnly) {
  // The restriction is read from each model's own entry; the loop below then checks the
  // catalogue's side, the factory.
  EXPECT_TRUE(group10::itcmos02830kmb::kEntry.OnlySimulated());
  EXPECT_TRUE(group10::itcmos02810kpa::kEntry.OnlySimulated());
  // Both rows of both models, since the USB 2.0 twins need the factory as well.
  for (uint16_t pid : {uint16_t{0x13CA}, uint16_t{0x13CB}, uint16_t{0x13CC}, uint16_t{0x13CD}}) {
    SCOPED_TRACE(testing::Message() << "pid 0x" << std::hex << pid);
    const ModelSlot* s = FindModelSlot(pid);
    ASSERT_NE(s, nullptr);
    // With a factory of their own, these rows are also passed over by the test that expects the
    // open to be refused.
    EXPECT_NE(s->factory, NoCameraObjectYet);
  }
}

}  // namespace catalogue_rows_test
}  // namespace vantrel
