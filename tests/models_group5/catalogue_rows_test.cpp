// The catalogue rows of model group 5 as the product sheets give them: two
// rows per cooled model, in slot order right after group 4's, found by their
// product identifiers, completed with the bit depth, frame buffer and
// published resolution count the sheets state; rows whose camera object is
// not built yet are listed but refuse the open.
// Each model's names and whether it runs against the simulator only are
// checked with its rows.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "models/group01/catalogue_rows.h"
#include "models/group02/catalogue_rows.h"
#include "models/group03/catalogue_rows.h"
#include "models/group04/catalogue_rows.h"
#include "models/group05/catalogue_rows.h"
#include "support/catalogue_rows_check.h"
#include "usb/discovery.h"

namespace vantrel {
namespace catalogue_rows_test {

using rowcheck::ModelValues;

// Each model: display name (its internal name where two share one),
// identifiers, final flags, bit depth, block sizes in KiB, frame buffer
// bytes; speed, preview and still counts, fan levels, I/O lines, pixel
// pitch, highest gain, exposure limits; mosaic, curve, conversion gain,
// pixel format, low noise, cooler on, fan off at close, anti-shutter,
// regions, TEC voltage limit, heater levels, black level, HDR defaults,
// cooler target; colour data; resolutions; then, where a model sets them
// apart, default speed, skip sampling, second identifier, board variant,
// trigger time-out, rows between the first row and its twin, low power,
// TEC voltage range, reserved word, the twin's second identifier, fields,
// pixel height, block bytes, default resolution, third identifiers,
// correlated double sampling, cooler target range, voltage bias, light
// source, raw offset, an internal name another row holds, third mode byte.
// clang-format off
const ModelValues kGroup05[] = {
    {"ATR3CCD06050KMA", {0x103A, 0x104E}, {0x10815B44D2, 0x10815B4592}, 14, {512, 256}, 12107584,
     1, 2, 0, 4, 4, 4.54f, 4700, {60, 3600000000, 100000},
     4, 0, 0, 3, 0, 1, 1, 0, 0, 106, {0, 0}, 1, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{2748, 2200, 7, 1, 1}, {2748, 1092, 13, 1, 1}}},
    {"ATR3CCD06050KPA", {0x1039, 0x104D}, {0x10815B44C2, 0x10815B4582}, 14, {512, 256}, 12107584,
     1, 2, 0, 4, 4, 4.54f, 4700, {60, 3600000000, 100000},
     3, 0, 0, 3, 0, 1, 1, 0, 0, 106, {0, 0}, 0, {1, 0, 0}, 100,
     {256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
     {{2748, 2200, 7, 1, 1}, {2748, 1092, 13, 1, 1}}},
    {"ATR3CMOS01760KMA", {0x124D, 0x124E}, {0x10876B24D9, 0x10876B2599}, 12, {512, 256}, 3536384,
     2, 1, 0, 1, 0, 9.0f, 25000, {100, 1000000000, 10000},
     4, 0, 1, 0, 0, 1, 1, 0, 0, 61, {0, 0}, 1, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{1600, 1100, 94, 1, 1}}},
    {"atr3cmos01760kma_r2", {0x14DF, 0x14E0}, {0x90876B24D9, 0x90876B2599}, 12, {512, 256}, 3536384,
     2, 1, 0, 1, 0, 9.0f, 25000, {100, 1000000000, 10000},
     4, 0, 1, 0, 0, 1, 1, 0, 0, 61, {4, 4}, 1, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{1600, 1100, 130, 1, 1}}},
    {"ATR3CMOS01760KPA", {0x1249, 0x124A}, {0x10876B24C9, 0x10876B2589}, 12, {512, 256}, 3536384,
     2, 1, 0, 1, 0, 9.0f, 25000, {100, 1000000000, 10000},
     1, 0, 1, 0, 0, 1, 1, 0, 0, 61, {0, 0}, 0, {1, 0, 0}, 100,
     {256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
     {{1600, 1100, 120, 1, 1}}},
    {"atr3cmos01760kpa_r2", {0x1465, 0x1466}, {0x90876B24C9, 0x90876B2589}, 12, {512, 256}, 3536384,
     2, 1, 0, 1, 0, 9.0f, 25000, {100, 1000000000, 10000},
     1, 0, 1, 0, 0, 1, 1, 0, 0, 61, {4, 4}, 0, {1, 0, 0}, 100,
     {256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
     {{1600, 1100, 130, 1, 1}}},
    {"ATR3CMOS02300KMA", {0x1509, 0x150A}, {0x488876B44D9, 0x488876B4599}, 14, {512, 256}, 4624384,
     2, 2, 0, 1, 0, 12.0f, 5000, {100, 300000000, 10000},
     4, 0, 1, 0, 0, 1, 1, 0, 0, 61, {4, 4}, 1, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{1920, 1200, 120, 1, 1}, {960, 600, 240, 2, 1}},
     ModelValues::kHighestSpeed, 0, 0x0000, 1, {102, 4000, 8000}, 0, 0, 0, {0, 0}, 5},
    {"ATR3CMOS02300KPA", {0x1485, 0x1486}, {0x488876B44C9, 0x488876B4589}, 14, {512, 256}, 4624384,
     2, 2, 0, 1, 0, 12.0f, 5000, {100, 300000000, 10000},
     2, 0, 1, 0, 0, 1, 1, 0, 0, 61, {4, 4}, 0, {1, 0, 0}, 100,
     {256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
     {{1920, 1200, 120, 1, 1}, {960, 600, 240, 2, 1}},
     ModelValues::kHighestSpeed, 0, 0x0000, 1, {102, 4000, 8000}, 0, 0, 0, {0, 0}, 5},
    {"ATR3CMOS07040KMB", {0x1245, 0x1246}, {0x10876B24D9, 0x10876B2599}, 12, {512, 256}, 14096384,
     2, 2, 0, 1, 0, 4.5f, 25000, {100, 1000000000, 10000},
     4, 0, 1, 0, 0, 1, 1, 0, 0, 61, {0, 0}, 1, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{3200, 2200, 51, 1, 1}, {1600, 1100, 133, 1, 1}}},
    {"ATR3CMOS07040KPA", {0x1241, 0x1242}, {0x90876B24C9, 0x90876B2589}, 12, {512, 256}, 14096384,
     2, 2, 0, 1, 0, 4.5f, 25000, {100, 1000000000, 10000},
     1, 0, 1, 0, 0, 1, 1, 0, 0, 61, {4, 4}, 0, {1, 0, 0}, 100,
     {256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
     {{3200, 2200, 51, 1, 1}, {1600, 1100, 133, 1, 1}}},
    {"atr3cmos07040kpa_r2", {0x1441, 0x1442}, {0x90876B24C9, 0x90876B2589}, 12, {512, 256}, 14096384,
     2, 2, 0, 1, 0, 4.5f, 25000, {100, 1000000000, 10000},
     1, 0, 1, 0, 0, 1, 1, 0, 0, 61, {4, 4}, 0, {1, 0, 0}, 100,
     {256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
     {{3200, 2200, 51, 1, 1}, {1600, 1100, 133, 1, 1}}},
    {"ATR3CMOS08290KPB", {0x1435, 0x1436}, {0x488876B84C9, 0x488876B8589}, 16, {512, 256}, 16605184,
     2, 2, 0, 1, 0, 2.9f, 15000, {100, 3600000000, 10000},
     1, 0, 1, 0, 0, 1, 1, 0, 0, 61, {4, 2}, 0, {1, 0, 0}, 100,
     {256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
     {{3840, 2160, 45, 1, 1}, {1920, 1080, 60, 2, 1}}},
    {"ATR3CMOS09050KMA", {0x13AF, 0x13B0}, {0x180876B4CD9, 0x180876B4D99}, 14, {512, 256}, 18112512,
     2, 3, 0, 1, 0, 3.76f, 15000, {100, 3600000000, 10000},
     4, 0, 0, 0, 1, 1, 1, 0, 0, 61, {4, 4}, 1, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{3008, 3008, 40, 1, 1}, {1488, 1500, 60, 2, 1}, {992, 998, 180, 3, 1}}},
    {"atr3cmos09050kma_r2", {0x1424, 0x1425}, {0x580876B4CD9, 0x580876B4D99}, 14, {512, 256}, 18112512,
     2, 3, 0, 1, 0, 3.76f, 15000, {100, 3600000000, 10000},
     4, 0, 1, 0, 1, 1, 1, 0, 0, 61, {4, 2}, 1, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{3008, 3008, 40, 1, 1}, {1488, 1500, 60, 2, 1}, {992, 998, 180, 3, 1}}},
    {"ATR3CMOS09050KPA", {0x12BB, 0x12BC}, {0x180876B4CC9, 0x180876B4D89}, 14, {512, 256}, 18112512,
     2, 3, 0, 1, 0, 3.76f, 15000, {100, 3600000000, 10000},
     1, 0, 0, 0, 1, 1, 1, 0, 0, 61, {4, 4}, 0, {1, 0, 0}, 100,
     {256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
     {{3008, 3008, 40, 1, 1}, {1488, 1500, 60, 2, 1}, {992, 998, 180, 3, 1}}},
    {"atr3cmos09050kpa_r2", {0x1426, 0x1427}, {0x580876B4CC9, 0x580876B4D89}, 14, {512, 256}, 18112512,
     2, 3, 0, 1, 0, 3.76f, 15000, {100, 3600000000, 10000},
     1, 0, 1, 0, 1, 1, 1, 0, 0, 61, {4, 2}, 0, {1, 0, 0}, 100,
     {256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
     {{3008, 3008, 40, 1, 1}, {1488, 1500, 60, 2, 1}, {992, 998, 180, 3, 1}}},
    {"ATR3CMOS45920KMA", {0x12CF, 0x12D0}, {0x80876B44D9, 0x80876B4599}, 14, {512, 256}, 91849216,
     2, 4, 0, 1, 0, 4.63f, 16000, {100, 1000000000, 10000},
     4, 0, 0, 0, 0, 1, 1, 0, 0, 61, {4, 4}, 1, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{8176, 5616, 8, 1, 1}, {4128, 2808, 32, 1, 1}, {2048, 1080, 70, 2, 1}, {1360, 720, 107, 3, 1}}},
    {"atr3cmos45920kma_r2", {0x143F, 0x1440}, {0x80876B44D9, 0x80876B4599}, 14, {512, 256}, 23199232,
     2, 4, 0, 1, 0, 4.63f, 16000, {100, 1000000000, 10000},
     4, 0, 0, 0, 0, 1, 1, 0, 0, 61, {4, 4}, 1, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{4128, 2808, 32, 1, 1}, {4096, 2160, 40, 1, 1}, {2048, 1080, 60, 2, 1}, {1360, 720, 95, 3, 1}}},
    {"ATR3CMOS10290KPA", {0x11FD, 0x11FE}, {0x876B44C9, 0x876B4589}, 14, {512, 256}, 22773760,
     2, 4, 4, 1, 0, 4.63f, 16000, {100, 1000000000, 10000},
     1, 0, 1, 0, 0, 1, 1, 0, 0, 61, {0, 0}, 0, {1, 0, 0}, 100,
     {256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
     {{3704, 2778, 32, 1, 1}, {4096, 2160, 40, 1, 1}, {2048, 1080, 60, 2, 1}, {1360, 720, 95, 3, 1}}},
    {"atr3cmos10290kpa_r2", {0x121A, 0x121B}, {0x80876B44C9, 0x80876B4589}, 14, {512, 256}, 23199232,
     2, 4, 0, 1, 0, 4.63f, 16000, {100, 1000000000, 10000},
     1, 0, 0, 0, 0, 1, 1, 0, 0, 61, {4, 4}, 0, {1, 0, 0}, 100,
     {256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
     {{4128, 2808, 32, 1, 1}, {4096, 2160, 40, 1, 1}, {2048, 1080, 60, 2, 1}, {1360, 720, 95, 3, 1}}},
    {"atr3cmos10290kpa_r3", {0x1433, 0x1434}, {0x80876B44C9, 0x80876B4589}, 14, {512, 256}, 23199232,
     2, 4, 0, 1, 0, 4.63f, 16000, {100, 1000000000, 10000},
     1, 0, 0, 0, 0, 1, 1, 0, 0, 61, {4, 4}, 0, {1, 0, 0}, 100,
     {256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
     {{4128, 2808, 32, 1, 1}, {4096, 2160, 40, 1, 1}, {2048, 1080, 60, 2, 1}, {1360, 720, 95, 3, 1}}},
    {"ATR3CMOS16270KMA", {0x106D, 0x1076}, {0x816B24D9, 0x816B2599}, 12, {512, 256}, 32849024,
     3, 3, 0, 1, 0, 3.8f, 2000, {150, 3600000000, 10000},
     4, 0, 0, 0, 0, 1, 1, 0, 0, 61, {0, 0}, 1, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{4640, 3506, 19, 1, 1}, {2304, 1750, 30, 2, 1}, {1536, 1160, 40, 3, 1}}},
    {"atr3cmos16270kma_r2", {0x11F6, 0x11F7}, {0x836B24D9, 0x836B2599}, 12, {512, 256}, 32849024,
     3, 3, 0, 1, 0, 3.8f, 2000, {150, 3600000000, 10000},
     4, 0, 0, 0, 0, 1, 1, 0, 0, 61, {0, 0}, 1, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{4640, 3506, 19, 1, 1}, {2304, 1750, 30, 2, 1}, {1536, 1160, 40, 3, 1}}},
    {"ATR3CMOS16270KPA", {0x106B, 0x1075}, {0x816B24C9, 0x816B2589}, 12, {512, 256}, 32849024,
     3, 3, 0, 1, 0, 3.8f, 2000, {150, 3600000000, 10000},
     2, 0, 0, 0, 0, 1, 1, 0, 0, 61, {0, 0}, 0, {1, 0, 0}, 100,
     {256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
     {{4640, 3506, 19, 1, 1}, {2304, 1750, 30, 2, 1}, {1536, 1160, 40, 3, 1}}},
    {"atr3cmos16270kpa_r2", {0x11EA, 0x11EB}, {0x836B24C9, 0x836B2589}, 12, {512, 256}, 32849024,
     3, 3, 0, 1, 0, 3.8f, 2000, {150, 3600000000, 10000},
     2, 0, 0, 0, 0, 1, 1, 0, 0, 61, {0, 0}, 0, {1, 0, 0}, 100,
     {256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
     {{4640, 3506, 19, 1, 1}, {2304, 1750, 30, 2, 1}, {1536, 1160, 40, 3, 1}}},
    {"ATR3CMOS16120KPA", {0x11E0, 0x11E1}, {0x836B44E1, 0x836B45A1}, 14, {512, 256}, 32567680,
     2, 2, 0, 1, 0, 4.78f, 2500, {150, 3600000000, 10000},
     1, 0, 0, 0, 0, 1, 1, 0, 0, 61, {0, 0}, 0, {1, 0, 0}, 100,
     {256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
     {{4944, 3260, 10, 1, 1}, {1640, 1060, 20, 2, 1}},
     ModelValues::kHighestSpeed, 1},
    {"ATR3CMOS19850KMA", {0x11D2, 0x11D3}, {0x836B24D9, 0x836B2599}, 12, {512, 256}, 39706624,
     3, 4, 0, 1, 0, 2.4f, 5000, {100, 3600000000, 10000},
     4, 0, 0, 0, 0, 1, 1, 0, 0, 61, {0, 0}, 1, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{5440, 3648, 17, 1, 1}, {4096, 2160, 40, 1, 1}, {2736, 1824, 50, 2, 1}, {1824, 1216, 60, 3, 1}}},
    {"atr3cmos19850kma_r2", {0x1445, 0x1446}, {0x80836B24D9, 0x80836B2599}, 12, {512, 256}, 39706624,
     3, 4, 0, 1, 0, 2.4f, 5000, {100, 3600000000, 10000},
     4, 0, 0, 0, 0, 1, 1, 0, 0, 61, {4, 4}, 1, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{5440, 3648, 17, 1, 1}, {4096, 2160, 40, 1, 1}, {2736, 1824, 50, 2, 1}, {1824, 1216, 60, 3, 1}}},
    {"ATR3CMOS19850KPA", {0x1114, 0x1115}, {0x836B24C9, 0x836B2589}, 12, {512, 256}, 39706624,
     3, 4, 0, 1, 0, 2.4f, 5000, {100, 3600000000, 10000},
     1, 0, 0, 0, 0, 1, 1, 0, 0, 61, {0, 0}, 0, {1, 0, 0}, 100,
     {256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
     {{5440, 3648, 17, 1, 1}, {4096, 2160, 40, 1, 1}, {2736, 1824, 50, 2, 1}, {1824, 1216, 60, 3, 1}}},
    {"atr3cmos19850kpa_r2", {0x1443, 0x1444}, {0x80836B24C9, 0x80836B2589}, 12, {512, 256}, 39706624,
     3, 4, 0, 1, 0, 2.4f, 5000, {100, 3600000000, 10000},
     1, 0, 0, 0, 0, 1, 1, 0, 0, 61, {4, 4}, 0, {1, 0, 0}, 100,
     {256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
     {{5440, 3648, 17, 1, 1}, {4096, 2160, 40, 1, 1}, {2736, 1824, 50, 2, 1}, {1824, 1216, 60, 3, 1}}},
    {"ATR3CMOS20890KPA", {0x1258, 0x1259}, {0x876B24C9, 0x876B2589}, 12, {512, 256}, 41791744,
     3, 5, 0, 1, 0, 3.3f, 2000, {100, 3600000000, 10000},
     1, 0, 1, 0, 0, 1, 1, 0, 0, 61, {0, 0}, 0, {1, 0, 0}, 100,
     {256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
     {{5280, 3956, 18, 1, 1}, {3952, 3952, 18, 1, 1}, {2640, 1978, 18, 2, 1}, {1760, 1318, 75, 3, 1}, {584, 440, 215, 9, 1}}},
    {"atr3cmos20890kpa_r2", {0x1473, 0x1474}, {0x480876B24C9, 0x480876B2589}, 12, {512, 256}, 41770624,
     3, 5, 5, 1, 0, 3.3f, 2000, {100, 3600000000, 10000},
     1, 0, 1, 0, 0, 1, 1, 0, 0, 61, {4, 2}, 0, {1, 0, 0}, 100,
     {256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
     {{5280, 3954, 5, 1, 1}, {3952, 3952, 5, 1, 1}, {2640, 1976, 15, 2, 1}, {1760, 1316, 30, 3, 1}, {576, 438, 215, 9, 1}}},
    {"ATR3CMOS25940KMB", {0x12BF, 0x12C0}, {0x180876B8CD9, 0x180876B8D99}, 16, {512, 256}, 51899648,
     9, 3, 0, 1, 0, 3.76f, 10000, {100, 3600000000, 10000},
     4, 0, 1, 0, 1, 1, 1, 0, 0, 61, {4, 4}, 1, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{6224, 4168, 14, 1, 1}, {3104, 2084, 37, 2, 1}, {2064, 1386, 110, 3, 1}}},
    {"atr3cmos25940kmb_r2", {0x1428, 0x1429}, {0x580876B8CD9, 0x580876B8D99}, 16, {512, 256}, 51899648,
     9, 3, 0, 1, 0, 3.76f, 10000, {100, 3600000000, 10000},
     4, 0, 1, 0, 1, 1, 1, 0, 0, 61, {4, 2}, 1, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{6224, 4168, 14, 1, 1}, {3104, 2084, 37, 2, 1}, {2064, 1386, 110, 3, 1}}},
    {"ATR3CMOS25940KPB", {0x12B7, 0x12B8}, {0x180876B8CC9, 0x180876B8D89}, 16, {512, 256}, 51899648,
     9, 3, 0, 1, 0, 3.76f, 10000, {100, 3600000000, 10000},
     1, 0, 1, 0, 1, 1, 1, 0, 0, 61, {4, 4}, 0, {1, 0, 0}, 100,
     {256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
     {{6224, 4168, 14, 1, 1}, {3104, 2084, 37, 2, 1}, {2064, 1386, 110, 3, 1}}},
    {"atr3cmos25940kpb_r2", {0x13DA, 0x13DB}, {0x580876B8CC9, 0x580876B8D89}, 16, {512, 256}, 51899648,
     9, 3, 0, 1, 0, 3.76f, 10000, {100, 3600000000, 10000},
     1, 0, 1, 0, 1, 1, 1, 0, 0, 61, {4, 2}, 0, {1, 0, 0}, 100,
     {256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
     {{6224, 4168, 14, 1, 1}, {3104, 2084, 37, 2, 1}, {2064, 1386, 110, 3, 1}}},
};

// Each model's display name, internal name, and whether it runs against
// the simulator only.
const rowcheck::ModelNames kGroup05Names[] = {
    {0x103A, "ATR3CCD06050KMA", "atr3ccd06050kma", false},
    {0x1039, "ATR3CCD06050KPA", "atr3ccd06050kpa", false},
    {0x124D, "ATR3CMOS01760KMA", "atr3cmos01760kma", true},
    {0x14DF, "ATR3CMOS01760KMA", "atr3cmos01760kma_r2", true},
    {0x1249, "ATR3CMOS01760KPA", "atr3cmos01760kpa", true},
    {0x1465, "ATR3CMOS01760KPA", "atr3cmos01760kpa_r2", true},
    {0x1509, "ATR3CMOS02300KMA", "atr3cmos02300kma", true},
    {0x1485, "ATR3CMOS02300KPA", "atr3cmos02300kpa", true},
    {0x1245, "ATR3CMOS07040KMB", "atr3cmos07040kmb", true},
    {0x1241, "ATR3CMOS07040KPA", "atr3cmos07040kpa", true},
    {0x1441, "ATR3CMOS07040KPA", "atr3cmos07040kpa_r2", true},
    {0x1435, "ATR3CMOS08290KPB", "atr3cmos08290kpb", true},
    {0x13AF, "ATR3CMOS09050KMA", "atr3cmos09050kma", true},
    {0x1424, "ATR3CMOS09050KMA", "atr3cmos09050kma_r2", true},
    {0x12BB, "ATR3CMOS09050KPA", "atr3cmos09050kpa", true},
    {0x1426, "ATR3CMOS09050KPA", "atr3cmos09050kpa_r2", true},
    {0x12CF, "ATR3CMOS45920KMA", "atr3cmos45920kma", true},
    {0x143F, "ATR3CMOS45920KMA", "atr3cmos45920kma_r2", true},
    {0x11FD, "ATR3CMOS10290KPA", "atr3cmos10290kpa", true},
    {0x121A, "ATR3CMOS10290KPA", "atr3cmos10290kpa_r2", true},
    {0x1433, "ATR3CMOS10290KPA", "atr3cmos10290kpa_r3", true},
    {0x106D, "ATR3CMOS16270KMA", "atr3cmos16270kma", false},
    {0x11F6, "ATR3CMOS16270KMA", "atr3cmos16270kma_r2", false},
    {0x106B, "ATR3CMOS16270KPA", "atr3cmos16270kpa", false},
    {0x11EA, "ATR3CMOS16270KPA", "atr3cmos16270kpa_r2", false},
    {0x11E0, "ATR3CMOS16120KPA", "atr3cmos16120kpa", false},
    {0x11D2, "ATR3CMOS19850KMA", "atr3cmos19850kma", false},
    {0x1445, "ATR3CMOS19850KMA", "atr3cmos19850kma_r2", false},
    {0x1114, "ATR3CMOS19850KPA", "atr3cmos19850kpa", false},
    {0x1443, "ATR3CMOS19850KPA", "atr3cmos19850kpa_r2", false},
    {0x1258, "ATR3CMOS20890KPA", "atr3cmos20890kpa", true},
    {0x1473, "ATR3CMOS20890KPA", "atr3cmos20890kpa_r2", true},
    {0x12BF, "ATR3CMOS25940KMB", "atr3cmos25940kmb", true},
    {0x1428, "ATR3CMOS25940KMB", "atr3cmos25940kmb_r2", true},
    {0x12B7, "ATR3CMOS25940KPB", "atr3cmos25940kpb", true},
    {0x13DA, "ATR3CMOS25940KPB", "atr3cmos25940kpb_r2", true},
};
// clang-format on

const size_t kBeforeGroup05 = kGroup01RowCount + kGroup02RowCount + kGroup03RowCount + kGroup04RowCount;

// The expected side and the catalogue side meet here: the table and its length are this file's,
// while the start slot and the row count are taken from the catalogue's headers. The table's
// length follows from its entries, so a model added to kGroup05 is counted without an edit here.
// It stands at 36 models, which at two rows each asks for 72 catalogue rows. The row checks below
// share this one object, which is constant, so no test can alter it for the next.
const rowcheck::Group kRows = {kGroup05, std::size(kGroup05), kBeforeGroup05, kGroup05RowCount};

// The start of the group is a sum of the four earlier groups' row counts, not a fixed number. A
// row added to an earlier group moves the expected start along with it, while a change in the
// order of the groups shows up as a wrong neighbour.
TEST(Group5Rows, RegisteredInSlotOrderAndFoundByProductIdentifier) {
  // The slot just before the group must hold the last row of group 4, compared by first product
  // identifier. The subtraction is unsigned and relies on the earlier groups having at least one
  // row between them. A mismatch is recorded with EXPECT, so the group's own rows are still
  // checked after it.
  EXPECT_EQ(Catalogue().slot(kBeforeGroup05 - 1).pid[0], kGroup04Rows.back().pid[0]);  // right after group 4
  rowcheck::CheckRegistered(kRows);
}

// The second identifier of a pair follows no fixed step from the first, which is why the table
// writes both out. 0x124D pairs with 0x124E, one higher, but 0x106D pairs with 0x1076, nine
// higher, 0x106B with 0x1075, ten higher, and 0x103A with 0x104E, twenty higher.
TEST(Group5Rows, NamesAndPairs) { rowcheck::CheckNamesAndPairs(kRows); }

// The table entries are filled by position, so a field inserted in the middle of ModelValues would
// shift the values after it in all entries. Entries that stop after their resolutions leave the
// later fields at their defaults. To set one late field an entry must also write those before it,
// as the two ATR3CMOS02300 models do to reach their closing 5.
TEST(Group5Rows, EveryFieldOfEachRow) { rowcheck::CheckEveryField(kRows); }

// The frame buffer is sized by the widest and the tallest published resolution, which need not be
// the same one. Model 0x11FD lists 3704 x 2778 and 4096 x 2160, and its 22,773,760 bytes are 2 x
// 4096 x 2778 + 16384. The four ATR3CMOS16270 models and ATR3CMOS16120KPA do not fit this formula,
// so their sizes have to be kept as stated numbers.
TEST(Group5Rows, Completion) { rowcheck::CheckCompletion(kRows); }

// The names have a table of their own, keyed by each model's first product identifier, because
// kGroup05 gives just one name per model: the internal one where several models share a display
// name. A model added to kGroup05 therefore needs an entry in kGroup05Names as well.
TEST(Group5Rows, ModelNames) {
  // The catalogue's own function is handed over, so that its answers can be held against the last
  // column of the table. That column is true for 25 of the 36 models and false for 11: the two CCD
  // models, the four ATR3CMOS16270, ATR3CMOS16120KPA and the four ATR3CMOS19850.
  rowcheck::CheckModelNames(kGroup05Names, std::size(kGroup05Names), Group05SimulatorOnly);
}

// The call passes the whole group and names none of the rows concerned, so this line stays as it
// is when a model gains its camera object.
TEST(Group5Rows, RowsWithoutACameraObjectRefuseTheOpen) { rowcheck::CheckRowsWithoutACameraObjectRefuseTheOpen(kRows); }

// Turns a row number within the group, counted from 0, into a catalogue slot. Row 0 is the first
// row of the first model and row 1 its twin. The index is not checked here, so callers must stay
// below kGroup05RowCount. The result is a reference to the catalogue's own slot, not a copy, which
// lets a test compare its address with what a lookup returned.
const ModelSlot& SlotOfRow(size_t i) { return Catalogue().slot(kBeforeGroup05 + i); }

// The one model of the group that bins or skips.
TEST(Group5Rows, OneModelBinsOrSkips) {
  // The loop reads the expected values in this file and does not touch the catalogue. It keeps the
  // table consistent with itself when a model is added or a flag word is edited.
  for (const ModelValues& m : kGroup05) {
    // Both sides are truth values, so the comparison fails in either direction: when another model
    // has the flag and when this one lacks it. Only the first row's flag word is read.
    // ATR3CMOS16120KPA's ends in E1 and is the only one with bit 5 set; the others end in C2, C9,
    // D2 or D9. Wrapping the name in std::string compares the characters instead of two pointers.
    EXPECT_EQ((m.flag[0] & modelflag::kBinSkip) != 0, std::string(m.model) == "ATR3CMOS16120KPA") << m.model;
  }
}

// The figures the sheet works out: depths 14, 16 and 12, the bin-or-skip
// model's three published resolutions and the stored frame sizes.
TEST(Group5Rows, FiguresTheSheetStates) {
  // Three sizes are written as formulas to show where they come from: two bytes a pixel at depths
  // 12, 14 and 16 alike, plus 16384. For 0x1435 that is 16,588,800 + 16,384 = 16,605,184. The last
  // two are plain numbers because the formula does not give them: for 0x106D it would yield
  // 32,552,064, which is 296,960 less than the stored size.
  const struct {
    uint16_t pid;
    uint8_t bitdepth;
    uint32_t resolutions, frameBytes;
  } cases[] = {
      {0x104E, 14, 2, 2 * 2748 * 2200 + 16384},  // the CCD's USB 2.0 row
      {0x1435, 16, 2, 2 * 3840 * 2160 + 16384},  // RAW16
      {0x124D, 12, 1, 2 * 1600 * 1100 + 16384},  // RAW12
      {0x11E0, 14, 3, 32567680},                 // 2 x 2 - 1 with bin or skip
      {0x106D, 12, 3, 32849024},                 // kept, not 2 x 4640 x 3506 + 16384
  };
  for (const auto& c : cases) {
    // The cases share one loop body, so the trace is what tells a failure's case apart. The
    // hexadecimal format applies to this message alone.
    SCOPED_TRACE(testing::Message() << "pid 0x" << std::hex << c.pid);
    const ModelSlot* s = FindModelSlot(c.pid);
    // This must be an ASSERT because the next lines read through the pointer. It leaves the whole
    // test, so an identifier that is not found also ends the cases after it.
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->bitdepth, c.bitdepth);
    // The field defectnum carries the published resolution count here, whatever its name suggests.
    // It equals the number of listed resolutions, 3 for 0x106D, except with bin or skip, where
    // 0x11E0 lists 2 and publishes 3.
    EXPECT_EQ(s->defectnum, c.resolutions);
    EXPECT_EQ(s->frameBytes, c.frameBytes);
  }
}

// A later revision takes its base model's display name with an internal name
// of its own: two models share a display name exactly where the sheet gives
// them one.
TEST(Group5Rows, RevisionsShareTheirBaseModelsDisplayName) {
  // ATR3CMOS10290KPA is the longest case: 0x11FD, 0x121A and 0x1433 show the same display name,
  // with internal names that end in kpa, kpa_r2 and kpa_r3. ATR3CMOS07040KMB stands alone and must
  // share its name with no other model.
  rowcheck::CheckSharedDisplayNames(kGroup05Names, std::size(kGroup05Names));
}

// Product identifier 0x104E finds ATR3CCD06050KMA's USB 2.0 row (row 2), whose
// flags carry bit 8 instead of bit 6 and whose open goes to ATR3CCD06050KMA's factory.
TEST(Group5Rows, Usb2IdentifierFindsItsRow) {
  const ModelSlot* s = FindModelSlot(0x104E);
  // Addresses are compared, so an equal row elsewhere in the catalogue would not pass. Since the
  // expected address is never null, this ASSERT also guards the reads through the pointer below.
  ASSERT_EQ(s, &SlotOfRow(1));
  EXPECT_EQ(FindModel(0x0547, 0x104E), &s->model);
  // Masking with both bits checks two things at once: the one is set and the other is clear. For
  // this pair the flag words are 0x10815B44D2 and 0x10815B4592: bit 6 goes, bit 8 comes, and the
  // rest stays equal.
  EXPECT_EQ(s->model.flag & (modelflag::kUsb3 | modelflag::kUsb3OverUsb2), modelflag::kUsb3OverUsb2);
  // The twin is compared with the first row's factory instead of a named function, so the test
  // holds if the model is given another factory for both rows.
  EXPECT_EQ(s->factory, SlotOfRow(0).factory);
}

// The models whose start-up is known only in part run against the
// simulator only; the catalogue says which.
TEST(Group5Rows, SimulatorOnlyModels) {
  // The function is asked by internal name, in lower case. A revision is a separate name with its
  // own answer, so each _r2 model is asked for beside its base model.
  EXPECT_TRUE(Group05SimulatorOnly("atr3cmos01760kma"));
  EXPECT_TRUE(Group05SimulatorOnly("atr3cmos01760kpa"));
  EXPECT_TRUE(Group05SimulatorOnly("atr3cmos01760kma_r2"));
  EXPECT_TRUE(Group05SimulatorOnly("atr3cmos01760kpa_r2"));
  EXPECT_TRUE(Group05SimulatorOnly("atr3cmos08290kpb"));
  EXPECT_FALSE(Group05SimulatorOnly("atr3cmos16270kma"));
  // A null name is a permitted question and must be answered with false, so the function has to
  // deal with null before it compares any characters.
  EXPECT_FALSE(Group05SimulatorOnly(nullptr));
}

}  // namespace catalogue_rows_test
}  // namespace vantrel
