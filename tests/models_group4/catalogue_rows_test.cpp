// The catalogue rows of model group 4 as the product sheets give them: every
// row in its slot order right after group 3's, found by its product
// identifier, completed with the block size, frame buffer and bit depth the
// sheets state; rows whose camera object is not built yet are listed but
// refuse the open.
// Each model's names and whether it runs against the simulator only are
// checked with its rows.
#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <string>
#include <vector>

#include "models/group01/catalogue_rows.h"
#include "models/group02/catalogue_rows.h"
#include "models/group03/catalogue_rows.h"
#include "models/group04/catalogue_rows.h"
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
const ModelValues kGroup04[] = {
    {"MTR3CMOS61040KMA", {0x1542, 0x1543}, {0x44083988059, 0x44083988119}, 16, {512, 256}, 122104064,
     9, 4, 4, 0, 4, 3.76f, 10000, {150, 15000000, 10000},
     4, 0, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{9568, 6380, 6, 1, 1}, {4784, 3190, 25, 2, 1}, {3184, 2124, 55, 3, 1}, {1040, 706, 191, 9, 1}}},
    {"MTR3CMOS61040KMB", {0x154E, 0x154F}, {0x54087188059, 0x54087188119}, 16, {512, 256}, 122104064,
     9, 4, 4, 0, 4, 3.76f, 10000, {150, 15000000, 10000},
     4, 0, 1, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{9568, 6380, 6, 1, 1}, {4784, 3190, 25, 2, 1}, {3184, 2124, 55, 3, 1}, {1040, 706, 191, 9, 1}}},
    {"MTR3CMOS61040KPA", {0x1544, 0x1545}, {0x440839C8049, 0x440839C8109}, 16, {512, 256}, 122104064,
     9, 4, 4, 0, 4, 3.76f, 10000, {150, 15000000, 10000},
     0, 1, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {526, 256, 425}, {1.750139, -0.486023, -0.264116, -0.240908, 1.899065, -0.658157, 0.07809, -0.603084, 1.524994},
     {{9568, 6380, 6, 1, 1}, {4784, 3190, 25, 2, 1}, {3184, 2124, 55, 3, 1}, {1040, 706, 191, 9, 1}}},
    {"MTR3CMOS61040KPB", {0x1550, 0x1551}, {0x540871C8049, 0x540871C8109}, 16, {512, 256}, 122104064,
     9, 4, 4, 0, 4, 3.76f, 10000, {150, 15000000, 10000},
     0, 1, 1, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {526, 256, 425}, {1.750139, -0.486023, -0.264116, -0.240908, 1.899065, -0.658157, 0.07809, -0.603084, 1.524994},
     {{9568, 6380, 6, 1, 1}, {4784, 3190, 25, 2, 1}, {3184, 2124, 55, 3, 1}, {1040, 706, 191, 9, 1}}},
    {"MTR3CMOS83550KMA", {0x15E9, 0x15EA}, {0x44083582059, 0x44083582119}, 12, {512, 256}, 167117824,
     9, 3, 3, 0, 4, 3.3f, 2200, {150, 15000000, 10000},
     4, 0, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 1, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{5280, 15824, 3, 1, 1}, {5280, 7912, 7, 2, 1}, {5280, 3956, 14, 3, 1}}},
    {"MTR3CMOS26210KMA", {0x151C, 0x151D}, {0x40083183459, 0x40083183519}, 12, {512, 256}, 52445184,
     2, 3, 0, 0, 4, 4.5f, 3200, {40, 60000000, 10000},
     4, 0, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{5120, 5120, 14, 1, 1}, {2560, 2560, 30, 2, 1}, {1664, 1664, 14, 3, 1}}},
    {"MTR3CMOS01840KMA", {0x158F, 0x1590}, {0x44087588059, 0x44087588119}, 16, {512, 256}, 3702784,
     9, 2, 0, 0, 4, 96.0f, 16000, {180, 300000000, 10000},
     4, 0, 1, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 3, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{1200, 1536, 14, 1, 1}, {592, 768, 14, 2, 1}}},
    {"ATR3CMOS04190KMA", {0x15E5, 0x15E6}, {0x88871B84D9, 0x88871B8599}, 16, {512, 256}, 8404992,
     3, 2, 0, 4, 4, 11.0f, 800, {12, 3600000000, 10000},
     4, 0, 0, 0, 0, 1, 1, 0, 0, 140, {4, 4}, 0, {4086, 146, 3900}, 100,
     {0, 0, 0}, {},
     {{2048, 2048, 22, 1, 1}, {1024, 1024, 22, 2, 1}}},
    {"ATR3CMOS08290KMC", {0x15B8, 0x15B9}, {0x4C0870B24D9, 0x4C0870B2599}, 12, {512, 256}, 16605184,
     9, 2, 2, 1, 0, 2.9f, 5000, {30, 3600000000, 10000},
     4, 0, 1, 0, 0, 1, 1, 0, 0, 61, {4, 2}, 0, {1, 0, 0}, 200,
     {0, 0, 0}, {},
     {{3840, 2160, 44, 1, 1}, {1920, 1080, 60, 2, 1}}},
    {"ATR3CMOS00560KMA", {0x15AC, 0x15AD}, {0x400831B24D9, 0x400831B2599}, 12, {512, 256}, 1131520,
     2, 8, 0, 1, 4, 15.0f, 3200, {1, 60000000, 10000},
     4, 0, 0, 0, 0, 1, 1, 0, 0, 61, {0, 0}, 0, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{2112, 264, 1, 1, 1}, {2112, 132, 1, 2, 1}, {2112, 66, 1, 3, 1}, {2112, 32, 2, 4, 1}, {2112, 16, 3, 5, 1}, {2112, 8, 6, 6, 1}, {2112, 4, 9, 7, 1}, {2112, 1, 18, 8, 1}}},
    {"ATR3CMOS24500KPA", {0x15D1, 0x15D2}, {0x180876B44C9, 0x180876B4589}, 14, {512, 256}, 49013504,
     9, 3, 0, 1, 0, 5.94f, 15000, {100, 3600000000, 10000},
     1, 0, 1, 0, 1, 1, 1, 0, 0, 61, {4, 4}, 0, {1, 0, 0}, 100,
     {256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
     {{6064, 4040, 15, 1, 1}, {3024, 2012, 40, 2, 1}, {2016, 1342, 116, 3, 1}}},
    {"ATR3CMOS16780KMA", {0x14FD, 0x14FE}, {0xC0871B24D9, 0xC0871B2599}, 12, {512, 256}, 33570816,
     9, 2, 0, 4, 4, 9.0f, 1650, {12, 3600000000, 10000},
     4, 0, 0, 0, 0, 1, 1, 0, 0, 160, {4, 4}, 0, {1899, 1285, 3900}, 100,
     {0, 0, 0}, {},
     {{4096, 4096, 20, 1, 1}, {2048, 2048, 80, 1, 1}},
     ModelValues::kHighestSpeed, 0, 0x0000, 1, {102, 4000, 8000}, 1, 0, 0, {0, 0}, 3, 0x0000, 1, 0, 0, 0, {0x0000, 0x0000}, 0, {-500, 400}, {0, 0, 0}, 0, 0, true},
    {"ATR3CMOS16780KMA", {0x159A, 0x159B}, {0xC0870B24D9, 0xC0870B2599}, 12, {512, 256}, 33570816,
     9, 2, 0, 4, 0, 9.0f, 1650, {12, 3600000000, 10000},
     4, 0, 0, 0, 0, 1, 1, 0, 0, 160, {4, 4}, 0, {1899, 1285, 3900}, 100,
     {0, 0, 0}, {},
     {{4096, 4096, 20, 1, 1}, {2048, 2048, 80, 1, 1}},
     ModelValues::kHighestSpeed, 0, 0x0000, 2, {102, 4000, 8000}, 1, 0, 0, {0, 0}, 3, 0x0000, 1, 0, 0, 0, {0x0000, 0x0000}, 0, {-500, 400}, {0, 0, 0}, 0, 0, true},
    {"ATR3CMOS25940KMA", {0x1529, 0x152A}, {0x5C087DB84D9, 0x5C087DB8599}, 16, {512, 256}, 51899648,
     9, 3, 3, 1, 4, 3.76f, 10000, {100, 3600000000, 10000},
     4, 0, 1, 0, 0, 1, 1, 0, 0, 61, {4, 2}, 1, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{6224, 4168, 14, 1, 1}, {3104, 2084, 37, 2, 1}, {2064, 1386, 110, 3, 1}}},
    {"ATR3CMOS61040KMA", {0x152D, 0x152E}, {0x58087FB84D9, 0x58087FB8599}, 16, {512, 256}, 122104064,
     2, 3, 0, 1, 4, 3.76f, 15000, {100, 3600000000, 10000},
     4, 0, 1, 0, 1, 1, 1, 0, 0, 61, {4, 4}, 1, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{9568, 6380, 6, 1, 1}, {4784, 3190, 20, 2, 1}, {3184, 2124, 55, 3, 1}}},
    {"ATR3CMOS04190KMB", {0x1527, 0x1528}, {0x800180871B24D9, 0x800180871B2599}, 12, {512, 256}, 8404992,
     3, 2, 0, 4, 4, 6.5f, 100, {4, 10000000, 10000},
     4, 0, 0, 0, 0, 1, 1, 0, 0, 60, {4, 4}, 0, {2359, 2657, 4000}, 100,
     {0, 0, 0}, {},
     {{2048, 2048, 43, 1, 1}, {1024, 1024, 43, 2, 1}}},
    {"ATR3CMOS16780KMB", {0x159E, 0x159F}, {0xC0871B24D9, 0xC0871B2599}, 12, {512, 256}, 33570816,
     9, 2, 0, 4, 4, 6.5f, 100, {12, 3600000000, 10000},
     4, 0, 0, 0, 0, 1, 1, 0, 0, 160, {4, 4}, 0, {1899, 1285, 3900}, 100,
     {0, 0, 0}, {},
     {{4096, 4096, 20, 1, 1}, {2048, 2048, 20, 1, 1}},
     ModelValues::kHighestSpeed, 0, 0x0000, 1, {102, 4000, 8000}, 1, 0, 0, {0, 0}, 3, 0x0000, 1, 0, 0, 0, {0x0000, 0x0000}, 0, {-500, 400}, {0, 0, 0}, 0, 0, true},
    {"ATR3CMOS16780KMB", {0x15A0, 0x15A1}, {0xC0870B24D9, 0xC0870B2599}, 12, {512, 256}, 33570816,
     9, 2, 0, 4, 0, 6.5f, 100, {12, 3600000000, 10000},
     4, 0, 0, 0, 0, 1, 1, 0, 0, 160, {4, 4}, 0, {1899, 1285, 3900}, 100,
     {0, 0, 0}, {},
     {{4096, 4096, 20, 1, 1}, {2048, 2048, 20, 1, 1}},
     ModelValues::kHighestSpeed, 0, 0x0000, 2, {102, 4000, 8000}, 1, 0, 0, {0, 0}, 3, 0x0000, 1, 0, 0, 0, {0x0000, 0x0000}, 0, {-500, 400}, {0, 0, 0}, 0, 0, true},
    {"ATR3CMOS81170KMA", {0x15CA, 0x15CB}, {0xC0834B84D1, 0xC0834B8591}, 16, {512, 256}, 162352384,
     9, 1, 0, 4, 0, 1e+01f, 3000, {15, 2000000000, 10000},
     4, 0, 0, 0, 0, 1, 1, 0, 0, 62, {4, 4}, 1, {1, 0, 0}, 50,
     {0, 0, 0}, {},
     {{8900, 9120, 1, 1, 1}}},
    {"ATR3SWIR00330KMA", {0x15C8, 0x15C9}, {0x1200040871B44D9, 0x1200040871B4599}, 14, {256, 256}, 671744,
     9, 1, 0, 4, 4, 15.0f, 100, {16, 50000000, 2000},
     4, 0, 2, 3, 0, 1, 0, 1, 0, 60, {0, 0}, 0, {1, 0, 0}, 0,
     {0, 0, 0}, {},
     {{640, 512, 724, 1, 1}},
     ModelValues::kHighestSpeed, 0, 0x0000, 1, {102, 4000, 8000}, 0, 0, 0, {0, 0}, 3, 0x0000, 1, 0, 0, 0, {0x0000, 0x0000}, 50, {-800, 400}},
    {"ATR3CMOS557060KMA", {0x15B6, 0x15B7}, {0x490831B14D9, 0x490831B1599}, 10, {512, 256}, 557064192,
     1, 1, 0, 1, 4, 0.5f, 5000, {6, 1000000, 2000},
     4, 0, 0, 0, 0, 1, 1, 0, 0, 61, {4, 4}, 0, {1, 0, 0}, 200,
     {0, 0, 0}, {},
     {{27200, 20480, 1, 1, 1}}},
    {"ATR3SWIR00080KMA", {0x15AA, 0x15AB}, {0x1200040871B44D9, 0x1200040871B4599}, 14, {256, 256}, 180224,
     9, 1, 0, 1, 4, 15.0f, 100, {16, 50000000, 2000},
     4, 0, 2, 3, 0, 1, 0, 1, 0, 40, {0, 0}, 0, {1, 0, 0}, 0,
     {0, 0, 0}, {},
     {{320, 256, 1520, 1, 1}},
     ModelValues::kHighestSpeed, 0, 0x0000, 1, {102, 4000, 8000}, 0, 0, 0, {0, 0}, 3, 0x0000, 1, 0, 0, 0, {0x0000, 0x0000}, 50},
    {"ATR3SWIR01310KMA", {0x15A6, 0x15A7}, {0x1200050871B44D9, 0x1200050871B4599}, 14, {512, 256}, 2637824,
     9, 1, 0, 1, 4, 15.0f, 100, {16, 50000000, 2000},
     4, 0, 2, 3, 0, 1, 0, 1, 0, 60, {0, 0}, 0, {1, 0, 0}, 0,
     {0, 0, 0}, {},
     {{1280, 1024, 120, 1, 1}},
     ModelValues::kHighestSpeed, 0, 0x0000, 1, {102, 4000, 8000}, 0, 0, 0, {0, 0}, 3, 0x0000, 1, 0, 0, 0, {0x0000, 0x0000}, 50},
    {"ATR3SWIR03150KMA", {0x155E, 0x155F}, {0x50875B24D9, 0x50875B2599}, 12, {512, 256}, 6307840,
     9, 2, 0, 1, 4, 3.45f, 1500, {15, 60000000, 10000},
     4, 0, 0, 0, 0, 1, 1, 0, 8, 96, {0, 0}, 6, {1, 0, 0}, 50,
     {0, 0, 0}, {},
     {{2048, 1536, 93, 1, 1}, {1024, 768, 176, 2, 1}}},
    {"MTR3SWIR03150KMA", {0x1562, 0x1563}, {0x20045087582459, 0x20045087582519}, 12, {512, 256}, 6307840,
     9, 2, 0, 0, 3, 3.45f, 1500, {15, 60000000, 10000},
     4, 0, 0, 0, 0, 0, 1, 0, 8, 0, {0, 0}, 6, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{2048, 1536, 93, 1, 1}, {1024, 768, 176, 2, 1}}},
    {"ATR3SWIR00330KMB", {0x155A, 0x155B}, {0x1200040871B44D9, 0x1200040871B4599}, 14, {256, 256}, 671744,
     9, 1, 0, 1, 4, 15.0f, 100, {16, 50000000, 2000},
     4, 0, 2, 3, 0, 1, 0, 1, 0, 40, {0, 0}, 0, {1, 0, 0}, 0,
     {0, 0, 0}, {},
     {{640, 512, 724, 1, 1}},
     ModelValues::kHighestSpeed, 0, 0x0000, 1, {102, 4000, 8000}, 0, 0, 0, {0, 0}, 3, 0x0000, 1, 0, 0, 0, {0x0000, 0x0000}, 50, {-700, 400}},
    {"ATR3SWIR00330KMC", {0x15CC, 0x15CD}, {0x1200040871B44D9, 0x1200040871B4599}, 14, {256, 256}, 671744,
     9, 1, 0, 1, 4, 15.0f, 100, {16, 50000000, 2000},
     4, 0, 2, 3, 0, 1, 0, 1, 0, 60, {0, 0}, 0, {1, 0, 0}, 0,
     {0, 0, 0}, {},
     {{640, 512, 404, 1, 1}},
     ModelValues::kHighestSpeed, 0, 0x0000, 1, {102, 4000, 8000}, 0, 0, 0, {0, 0}, 3, 0x0000, 1, 0, 0, 0, {0x0000, 0x0000}, 50, {-500, 400}, {2800, 3200, 3000}},
    {"ATR3SWIR00330KMD", {0x15E7, 0x15E8}, {0x200040831B44D9, 0x200040831B4599}, 14, {256, 256}, 671744,
     9, 1, 0, 1, 4, 15.0f, 350, {16, 50000000, 2000},
     4, 0, 0, 3, 0, 1, 0, 1, 0, 80, {0, 0}, 0, {1, 0, 0}, 0,
     {0, 0, 0}, {},
     {{640, 512, 117, 1, 1}}},
    {"ATR3CMOS47190KMA", {0x15BE, 0x15BF}, {0xD0871B24D1, 0xD0871B2591}, 12, {512, 256}, 94388224,
     9, 2, 0, 4, 4, 3.45f, 3000, {15, 600000000, 10000},
     4, 0, 0, 0, 0, 1, 1, 0, 0, 62, {4, 4}, 0, {2324, 1094, 3900}, 50,
     {0, 0, 0}, {},
     {{7680, 6144, 8, 1, 1}, {3840, 3072, 32, 2, 2}}},
    {"ATR3CMOS05240KMA", {0x1548, 0x1549}, {0x450875B24D9, 0x450875B2599}, 12, {512, 256}, 10502144,
     9, 2, 0, 1, 3, 3.45f, 1500, {15, 60000000, 10000},
     4, 0, 0, 0, 0, 1, 1, 0, 8, 61, {0, 0}, 6, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{2560, 2048, 62, 1, 1}, {1280, 1024, 136, 2, 1}}},
    {"MTR3CMOS05240KMA", {0x1535, 0x1536}, {0x45087582459, 0x45087582519}, 12, {512, 256}, 10502144,
     9, 2, 0, 0, 3, 3.45f, 1500, {15, 60000000, 10000},
     4, 0, 0, 0, 0, 0, 1, 0, 8, 0, {0, 0}, 6, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{2560, 2048, 63, 1, 1}, {1280, 1024, 136, 2, 1}}},
    {"ATR3CMOS05240KMB", {0x1531, 0x1532}, {0x50875B24D9, 0x50875B2599}, 12, {512, 256}, 10502144,
     9, 2, 0, 1, 4, 3.45f, 1500, {15, 60000000, 10000},
     4, 0, 0, 0, 0, 1, 1, 0, 8, 96, {0, 0}, 6, {1, 0, 0}, 50,
     {0, 0, 0}, {},
     {{2560, 2048, 62, 1, 1}, {1280, 1024, 136, 2, 1}}},
    {"ATR3CMOS05240KMC", {0x1533, 0x1534}, {0x50875B24D9, 0x50875B2599}, 12, {512, 256}, 10502144,
     9, 2, 0, 1, 4, 3.45f, 1500, {15, 60000000, 10000},
     4, 0, 0, 0, 0, 1, 1, 0, 8, 15, {0, 0}, 6, {1, 0, 0}, 150,
     {0, 0, 0}, {},
     {{2560, 2048, 62, 1, 1}, {1280, 1024, 136, 2, 1}}},
    {"UCMOS02070KPA", {0x1564, 0x0000}, {0x81000001, 0x0}, 8, {256, 0}, 2081792,
     2, 2, 2, 0, 0, 2.9f, 800, {200, 1900000, 70000},
     2, 1, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {416, 256, 419}, {2.042382, -0.850222, -0.192161, -0.460444, 2.085403, -0.624959, -0.055905, -1.084011, 2.13991},
     {{1920, 1080, 15, 1, 1}, {960, 540, 43, 1, 1}}},
};

// Each model's display name, internal name, and whether it runs against
// the simulator only.
const rowcheck::ModelNames kGroup04Names[] = {
    {0x1542, "MTR3CMOS61040KMA", "mtr3cmos61040kma", true},
    {0x154E, "MTR3CMOS61040KMB", "mtr3cmos61040kmb", true},
    {0x1544, "MTR3CMOS61040KPA", "mtr3cmos61040kpa", true},
    {0x1550, "MTR3CMOS61040KPB", "mtr3cmos61040kpb", true},
    {0x15E9, "MTR3CMOS83550KMA", "mtr3cmos83550kma", true},
    {0x151C, "MTR3CMOS26210KMA", "mtr3cmos26210kma", true},
    {0x158F, "MTR3CMOS01840KMA", "mtr3cmos01840kma", true},
    {0x15E5, "ATR3CMOS04190KMA", "atr3cmos04190kma", false},
    {0x15B8, "ATR3CMOS08290KMC", "atr3cmos08290kmc", true},
    {0x15AC, "ATR3CMOS00560KMA", "atr3cmos00560kma", false},
    {0x15D1, "ATR3CMOS24500KPA", "atr3cmos24500kpa", true},
    {0x14FD, "ATR3CMOS16780KMA", "atr3cmos16780kma", false},
    {0x159A, "ATR3CMOS16780KMA", "atr3cmos16780kma", false},
    {0x1529, "ATR3CMOS25940KMA", "atr3cmos25940kma", true},
    {0x152D, "ATR3CMOS61040KMA", "atr3cmos61040kma", true},
    {0x1527, "ATR3CMOS04190KMB", "atr3cmos04190kmb", false},
    {0x159E, "ATR3CMOS16780KMB", "atr3cmos16780kmb", false},
    {0x15A0, "ATR3CMOS16780KMB", "atr3cmos16780kmb", false},
    {0x15CA, "ATR3CMOS81170KMA", "atr3cmos81170kma", false},
    {0x15C8, "ATR3SWIR00330KMA", "atr3swir00330kma", false},
    {0x15B6, "ATR3CMOS557060KMA", "atr3cmos557060kma", true},
    {0x15AA, "ATR3SWIR00080KMA", "atr3swir00080kma", false},
    {0x15A6, "ATR3SWIR01310KMA", "atr3swir01310kma", false},
    {0x155E, "ATR3SWIR03150KMA", "atr3swir03150kma", true},
    {0x1562, "MTR3SWIR03150KMA", "mtr3swir03150kma", true},
    {0x155A, "ATR3SWIR00330KMB", "atr3swir00330kmb", false},
    {0x15CC, "ATR3SWIR00330KMC", "atr3swir00330kmc", false},
    {0x15E7, "ATR3SWIR00330KMD", "atr3swir00330kmd", false},
    {0x15BE, "ATR3CMOS47190KMA", "atr3cmos47190kma", true},
    {0x1548, "ATR3CMOS05240KMA", "atr3cmos05240kma", true},
    {0x1535, "MTR3CMOS05240KMA", "mtr3cmos05240kma", true},
    {0x1531, "ATR3CMOS05240KMB", "atr3cmos05240kmb", true},
    {0x1533, "ATR3CMOS05240KMC", "atr3cmos05240kmc", true},
    {0x1564, "UCMOS02070KPA", "ucmos02070kpa", true},
};
// clang-format on

const size_t kBeforeGroup04 = kGroup01RowCount + kGroup02RowCount + kGroup03RowCount;

// The two counts are of different things: std::size(kGroup04) counts table entries,
// kGroup04RowCount counts catalogue slots. An entry with two product identifiers stands for two
// slots, one with 0x0000 as its second for a single slot, so the table's 34 entries (33 pairs and
// UCMOS02070KPA) make 67 rows. kBeforeGroup04 is the slot at which the group begins.
const rowcheck::Group kRows = {kGroup04, std::size(kGroup04), kBeforeGroup04, kGroup04RowCount};

TEST(Group4Rows, RegisteredInSlotOrderAndFoundByProductIdentifier) {
  // Slots count from 0, so the groups before this one fill 0 to kBeforeGroup04 - 1 and the last of
  // those must be group 3's last row. This ties the offset to the real catalogue: were it wrong by
  // one, SlotOfRow would hand the other tests of this file a neighbouring row. It is an EXPECT, so
  // the group's own check still runs after a mismatch.
  EXPECT_EQ(Catalogue().slot(kBeforeGroup04 - 1).pid[0], kGroup03Rows.back().pid[0]);  // right after group 3
  rowcheck::CheckRegistered(kRows);
}

TEST(Group4Rows, NamesAndPairs) { rowcheck::CheckNamesAndPairs(kRows); }

// The entries are filled by position. One that ends after its resolutions leaves the later fields
// to ModelValues's own initial values, and one that needs a late field must spell out each field
// before it, as ATR3SWIR00330KMC does to reach its bias range {2800, 3200, 3000}. A field inserted
// into ModelValues shifts the values of each entry that goes past that point.
TEST(Group4Rows, EveryFieldOfEachRow) { rowcheck::CheckEveryField(kRows); }

TEST(Group4Rows, Completion) { rowcheck::CheckCompletion(kRows); }

// Works from kGroup04Names rather than kRows. That table has one line for each entry of kGroup04,
// in the same order and under the entry's first product identifier, so a hardware variant has its
// own line even where the names repeat: 0x14FD and 0x159A both read ATR3CMOS16780KMA. A model
// added to kGroup04 needs its line there too.
TEST(Group4Rows, ModelNames) {
  rowcheck::CheckModelNames(kGroup04Names, std::size(kGroup04Names), Group04SimulatorOnly);
}

TEST(Group4Rows, RowsWithoutACameraObjectRefuseTheOpen) { rowcheck::CheckRowsWithoutACameraObjectRefuseTheOpen(kRows); }

// i counts from 0 within the group, while the trace messages and comments number rows from 1:
// SlotOfRow(1) is "row 2". The index is not checked here, so callers keep it below
// kGroup04RowCount. It returns a reference into the catalogue, not a copy, which lets a test
// compare a found slot by its address.
const ModelSlot& SlotOfRow(size_t i) { return Catalogue().slot(kBeforeGroup04 + i); }

// The table's name for the model of the group's row i.
const char* ModelOfRow(size_t i) {
  // Built on the first call and kept, because NameSpellingAndPairs asks for two names in each pass
  // of a nested loop over the group, 67 x 67 = 4489 passes. Callers use one i for this list and
  // for SlotOfRow, so the two must run in the same order; if they did not, names would be held
  // against the wrong slots.
  static const std::vector<rowcheck::Row> rows = kRows.Rows();
  return rows[i].m->model;
}

// The figures the sheet works out.
TEST(Group4Rows, FiguresTheSheetStates) {
  // Literal figures, kept apart from kGroup04 so that a slip in the table does not carry over into
  // this check. Samples deeper than 8 bits count two bytes each, which is why the 12-bit and the
  // 16-bit rows both double width x height and the 8-bit one does not: 1920 x 1080 = 2,073,600,
  // plus 8192 gives 2,081,792.
  const struct {
    uint16_t pid;
    // blockSize is in bytes here, whereas kGroup04 gives KiB: 512 there is 512 x 1024 = 0x80000
    // and 256 is 0x40000. The rows of one pair differ in it, as 0x15E9 and 0x15EA show, while
    // their frame buffers are equal.
    uint32_t maxWidth, maxHeight, frameBytes, blockSize;
    uint8_t bitdepth;
  } cases[] = {
      {0x15E9, 5280, 15824, 167117824, 0x80000, 12},  // 2 x 5280 x 15824 + 0x4000
      {0x15EA, 5280, 15824, 167117824, 0x40000, 12},  // its USB 2.0 row
      {0x1564, 1920, 1080, 2081792, 0x40000, 8},      // 1920 x 1080 + 8192
      {0x1542, 9568, 6380, 122104064, 0x80000, 16},   // 2 x 9568 x 6380 + 0x4000
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "pid 0x" << std::hex << c.pid);
    const ModelSlot* s = FindModelSlot(c.pid);
    // An ASSERT, because the lines below read through s. A product identifier that is not found
    // ends the whole test here, so the cases after it are not tried.
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->maxWidth, c.maxWidth);
    EXPECT_EQ(s->maxHeight, c.maxHeight);
    EXPECT_EQ(s->frameBytes, c.frameBytes);
    EXPECT_EQ(s->blockSize, c.blockSize);
    EXPECT_EQ(s->bitdepth, c.bitdepth);
  }
  // Eight entries of width 2112, heights 264 down to 1.
  const ModelSlot* binned = FindModelSlot(0x15AC);
  ASSERT_NE(binned, nullptr);
  // Fixes the number of preview entries before the loop reads res[0] to res[7]; with fewer, the
  // loop would compare entries the model does not set.
  ASSERT_EQ(binned->model.preview, 8u);
  // Written out because halving does not give these heights: 264, 132 and 66 halve, but 66 is
  // followed by 32 and not 33, and 4 is followed by 1.
  const uint32_t heights[] = {264, 132, 66, 32, 16, 8, 4, 1};
  for (size_t r = 0; r < 8; ++r) {
    EXPECT_EQ(binned->model.res[r].width, 2112u) << r;
    EXPECT_EQ(binned->model.res[r].height, heights[r]) << r;
  }
}

// A model's rows: one internal name and one factory; the second row of a pair
// carries the first one's name followed by "(USB2.0)" and bit 8 in place of
// bit 6. Names of capital letters and digits, internal names of letters and
// digits, none shared with another model of the library.
TEST(Group4Rows, NameSpellingAndPairs) {
  // Goes through single rows first and through pairs afterwards. The first loop checks a row's
  // spelling and link bits by itself, then its names against the whole group and the groups before
  // it; the second needs the suffix that the first has checked to find the twins.
  for (size_t i = 0; i < kGroup04RowCount; ++i) {
    const ModelSlot& s = SlotOfRow(i);
    SCOPED_TRACE(testing::Message() << "row " << i + 1 << ", model " << ModelOfRow(i));
    // Both pointers are asserted for each row, the USB 2.0 rows included. The internal name is
    // read character by character below, so a null one has to stop the test here. A row that is
    // listed without a camera object still needs a factory to pass.
    ASSERT_NE(s.internalName, nullptr);
    ASSERT_NE(s.factory, nullptr);
    const std::u16string name(s.model.name);
    const std::u16string suffix = u"(USB2.0)";
    // The length test comes first because the sizes are unsigned: for a name shorter than the
    // suffix's 8 characters the subtraction would wrap round and compare would throw. Being
    // strict, it also refuses a name that is nothing but the suffix. "MTR3CMOS61040KMA(USB2.0)"
    // has 24 characters, so the comparison starts at 24 - 8 = 16.
    const bool usb2 =
        name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
    // Name and flag have to agree in both directions: a suffix without bit 8 fails, and so does
    // bit 8 without the suffix.
    EXPECT_EQ(usb2, (s.model.flag & modelflag::kUsb3OverUsb2) != 0);
    // A row without the suffix must have bit 6, except 0x1564: UCMOS02070KPA's flag, 0x81000001,
    // has neither link bit and its name has no suffix. For a row with the suffix the right side
    // must be false, so bit 6 has to be clear there.
    EXPECT_EQ(!usb2, (s.model.flag & modelflag::kUsb3) != 0 || Catalogue().slot(kBeforeGroup04 + i).pid[0] == 0x1564);
    // The suffix is cut off before the spelling check, since its brackets and full stop are not
    // among the characters allowed. The same base is what the internal name must match, so both
    // rows of a pair are held to one internal name.
    const std::u16string base = usb2 ? name.substr(0, name.size() - suffix.size()) : name;
    for (char16_t ch : base) EXPECT_TRUE((ch >= u'A' && ch <= u'Z') || (ch >= u'0' && ch <= u'9') || ch == u'-');
    std::string upper;
    for (const char* p = s.internalName; *p; ++p) {
      // The cast to unsigned char is needed because isalnum and toupper are undefined for negative
      // values other than EOF, which a plain char can hold. The capitals gathered in upper must
      // spell the display name exactly: "mtr3cmos61040kma" gives "MTR3CMOS61040KMA".
      EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(*p))) << s.internalName;
      upper.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(*p))));
    }
    EXPECT_EQ(std::u16string(upper.begin(), upper.end()), base);
    for (size_t j = 0; j < kGroup04RowCount; ++j) {
      const ModelSlot& t = SlotOfRow(j);
      const bool sameModel = std::string(ModelOfRow(i)) == ModelOfRow(j);
      // Checks both directions at once: rows of one model share the internal name, and rows of
      // different models must not. The strings are compared by content, so equal text at different
      // addresses counts as the same. ATR3CMOS16780KMA has four such rows, 0x14FD, 0x14FE, 0x159A
      // and 0x159B.
      EXPECT_EQ(sameModel, std::string(s.internalName) == t.internalName) << "row " << j + 1;
      if (sameModel) {
        // Asked only within a model; two different models may use one factory without failing
        // here.
        EXPECT_EQ(s.factory, t.factory) << "row " << j + 1;
      }
    }
    // The loop above covers only this group. This one extends the rule to the slots before it,
    // where any repeated internal name is an error.
    for (size_t j = 0; j < kBeforeGroup04; ++j) EXPECT_STRNE(s.internalName, Catalogue().slot(j).internalName) << j;
  }
  // Each pair of one hardware variant: the USB 2.0 row differs from the
  // USB 3.0 row in name, identifier and link bit alone.
  const uint64_t links = modelflag::kUsb3 | modelflag::kUsb3OverUsb2;
  // Counted so that the checks inside the loop cannot pass by never running: if no names matched,
  // pairs would stay 0 and the last line would fail.
  size_t pairs = 0;
  for (size_t i = 0; i < kGroup04RowCount; ++i) {
    // Looks at every later row, not just the next, since a twin need not follow at once: the
    // entries for 0x14FD and 0x159A place one row between a first row and its twin. As j starts
    // after i, a USB 2.0 row standing before its USB 3.0 row is not counted, and the total then
    // falls short.
    for (size_t j = i + 1; j < kGroup04RowCount; ++j) {
      const ModelSlot& a = SlotOfRow(i);
      const ModelSlot& b = SlotOfRow(j);
      // The name alone is not enough where two hardware variants share it: 0x14FD's row would also
      // match the USB 2.0 row 0x159B. Comparing pidgroup keeps each row to the twin of its own
      // variant.
      if (std::u16string(b.model.name) != std::u16string(a.model.name) + u"(USB2.0)" || a.pidgroup != b.pidgroup)
        continue;
      SCOPED_TRACE(testing::Message() << "rows " << i + 1 << " and " << j + 1);
      ++pairs;
      // Both link bits are masked out on both sides, leaving the rest to be equal. For
      // MTR3CMOS61040KMA, 0x44083988059 and 0x44083988119 both become 0x44083988019.
      EXPECT_EQ(a.model.flag & ~links, b.model.flag & ~links);
      EXPECT_EQ(a.resTable, b.resTable);
      EXPECT_EQ(a.model.ioctrol, b.model.ioctrol);
    }
  }
  // With 67 rows this is (67 - 1) / 2 = 33. Another model without a twin would make the formula
  // wrong, so it has to change along with the table.
  EXPECT_EQ(pairs, (kGroup04RowCount - 1) / 2);  // every row but the USB 2.0 camera's has its twin
}

// Product identifier 0x1543 finds MTR3CMOS61040KMA's USB 2.0 row (row 2), whose
// open goes to MTR3CMOS61040KMA's factory; identifier 0 finds nothing.
TEST(Group4Rows, ProductIdentifierFindsItsRow) {
  const ModelSlot* s = FindModelSlot(0x1543);
  // Compares addresses: the lookup must return the catalogue's own slot, not an equal copy. It
  // also rules out a null s before the lines below read through it.
  ASSERT_EQ(s, &SlotOfRow(1));
  EXPECT_EQ(FindModel(0x0547, 0x1543), &s->model);
  EXPECT_EQ(std::u16string(s->model.name), std::u16string(SlotOfRow(0).model.name) + u"(USB2.0)");
  EXPECT_STREQ(s->internalName, SlotOfRow(0).internalName);
  EXPECT_EQ(s->factory, SlotOfRow(0).factory);
  // 0 stands in kGroup04 for an identifier that a model does not have, such as UCMOS02070KPA's
  // second one. A lookup that matched such an empty field would return a row here.
  EXPECT_EQ(FindModelSlot(0), nullptr);
  EXPECT_EQ(FindModel(0x0547, 0), nullptr);
  // The first argument has to match as well: 0x1543 is found with 0x0547 above and must not be
  // found with 0x0548.
  EXPECT_EQ(FindModel(0x0548, 0x1543), nullptr);
}

}  // namespace catalogue_rows_test
}  // namespace vantrel
