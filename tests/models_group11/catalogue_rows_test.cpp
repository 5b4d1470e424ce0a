// The catalogue rows of model group 11 as the product sheets give them:
// right after group 10's, the Sony and bridge-chip models a USB 3.0 row and
// its USB 2.0 twin, the last six one row each; every row found by its
// product identifier, completed with the bit depth, block size, frame
// buffer and published resolution count that follow from its flags. Rows
// whose camera object is not built yet are listed but refuse the open.
// Each model's names and whether it runs against the simulator only are
// checked with its rows.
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
#include "support/catalogue_rows_check.h"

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
const ModelValues kGroup11[] = {
    {"ITCMOS00500KMA", {0x13C6, 0x13C7}, {0x45083182459, 0x45083182519}, 12, {256, 256}, 1008384,
     9, 1, 0, 0, 4, 9.0f, 5000, {6, 15000000, 2000},
     4, 0, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{800, 620, 748, 1, 1}}},
    {"ITCMOS00500KMB", {0x13B5, 0x13B6}, {0x45083182459, 0x45083182519}, 12, {256, 256}, 1008384,
     9, 1, 0, 0, 4, 9.0f, 5000, {6, 15000000, 2000},
     4, 0, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{800, 620, 20, 1, 1}}},
    {"ITCMOS00500KMC", {0x13D0, 0x13D1}, {0x45083182459, 0x45083182519}, 12, {256, 256}, 1008384,
     9, 1, 0, 0, 4, 9.0f, 5000, {6, 15000000, 2000},
     4, 0, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{800, 620, 166, 1, 1}}},
    {"ITCMOS05010KMB", {0x1361, 0x1362}, {0x45083182479, 0x45083182539}, 12, {512, 256}, 10043392,
     9, 2, 2, 0, 4, 2.74f, 5000, {12, 15000000, 2000},
     4, 0, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{2448, 2048, 63, 1, 1}, {1216, 1024, 208, 2, 1}},
     ModelValues::kHighestSpeed, 1},
    {"ITCMOS05010KPB", {0x1363, 0x1364}, {0x450831C2449, 0x450831C2509}, 12, {512, 256}, 10043392,
     9, 2, 2, 0, 4, 2.74f, 5000, {12, 15000000, 2000},
     1, 1, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {592, 256, 497}, {1.487655, -0.237005, -0.250651, -0.401775, 1.747072, -0.345297, 0.137823, -0.648191, 1.510368},
     {{2448, 2048, 63, 1, 1}, {1216, 1024, 208, 2, 1}}},
    {"ITCMOS06290KPB", {0x1408, 0x1409}, {0x4083182049, 0x4083182109}, 12, {512, 256}, 12599296,
     9, 2, 0, 0, 4, 2.4f, 5000, {17, 60000000, 2000},
     1, 1, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {516, 256, 418}, {1.358517, -0.385351, 0.026834, -0.140172, 1.18355, -0.043378, 0.108396, -0.592409, 1.484013},
     {{3072, 2048, 69, 1, 1}, {1536, 1024, 69, 2, 1}}},
    {"ITCMOS08110KMA", {0x13E2, 0x13E3}, {0x45083182479, 0x45083182539}, 12, {512, 256}, 16238592,
     9, 2, 2, 0, 4, 2.74f, 5000, {30, 15000000, 2000},
     4, 0, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{2848, 2848, 45, 1, 1}, {1408, 1408, 180, 2, 1}},
     ModelValues::kHighestSpeed, 1},
    {"ITCMOS08110KMB", {0x149D, 0x149E}, {0x45083182479, 0x45083182539}, 12, {512, 256}, 16238592,
     9, 2, 2, 0, 4, 2.74f, 5000, {30, 15000000, 2000},
     4, 0, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{2848, 2848, 45, 1, 1}, {1408, 1408, 180, 2, 1}},
     ModelValues::kHighestSpeed, 1},
    {"ITCMOS08290KMA", {0x1519, 0x151A}, {0x440871C2459, 0x440871C2519}, 12, {512, 256}, 16605184,
     9, 2, 2, 0, 4, 2.9f, 5000, {30, 15000000, 10000},
     4, 0, 1, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {0, 0, 0}, {},
     {{3840, 2160, 44, 1, 1}, {1920, 1080, 60, 2, 1}}},
    {"ITCMOS08290KPA", {0x1431, 0x1432}, {0x440875C2449, 0x440875C2509}, 12, {512, 256}, 16605184,
     9, 2, 0, 0, 4, 2.9f, 5000, {30, 15000000, 10000},
     1, 1, 1, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {454, 256, 479}, {1.016383, 0.032613, -0.048996, -0.323791, 1.556486, -0.232695, 0.034584, -0.511324, 1.47674},
     {{3840, 2160, 44, 1, 1}, {1920, 1080, 60, 2, 1}}},
    {"ITCMOS08290KPB", {0x14C4, 0x14C5}, {0x440871C2449, 0x440871C2509}, 12, {512, 256}, 16605184,
     9, 2, 2, 0, 4, 2.9f, 5000, {30, 15000000, 10000},
     1, 1, 1, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {454, 256, 479}, {1.371747, -0.237484, -0.134263, -0.215809, 1.295295, -0.079486, 0.066861, -0.456892, 1.390031},
     {{3840, 2160, 44, 1, 1}, {1920, 1080, 60, 2, 1}}},
    {"E3CMOS08480KPA", {0x13A3, 0x13A4}, {0x81000049, 0x81000109}, 8, {512, 256}, 8487936,
     2, 2, 2, 0, 0, 1.55f, 5000, {200, 2000000, 70000},
     1, 1, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {508, 256, 409}, {1.666768, 0.013143, -0.679911, -0.448046, 2.009899, -0.561853, -0.346213, -0.252238, 1.598451},
     {{3328, 2548, 10, 1, 1}, {1664, 1272, 50, 2, 1}}},
    {"E3CMOS10070KPB", {0x1394, 0x1395}, {0x81000049, 0x81000109}, 8, {512, 256}, 10076864,
     2, 3, 3, 0, 0, 1.55f, 5000, {200, 2000000, 70000},
     1, 1, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {508, 256, 409}, {1.666768, 0.013143, -0.679911, -0.448046, 2.009899, -0.561853, -0.346213, -0.252238, 1.598451},
     {{3664, 2748, 7, 1, 1}, {1832, 1374, 40, 2, 1}, {912, 686, 100, 4, 1}}},
    {"E3CMOS11670KPB", {0x13AB, 0x13AC}, {0x81000049, 0x81000109}, 8, {512, 256}, 11681792,
     2, 3, 3, 0, 0, 1.55f, 5000, {200, 2000000, 70000},
     1, 1, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {508, 256, 409}, {1.666768, 0.013143, -0.679911, -0.448046, 2.009899, -0.561853, -0.346213, -0.252238, 1.598451},
     {{3840, 3040, 7, 1, 1}, {1920, 1516, 40, 2, 1}, {960, 758, 100, 4, 1}}},
    {"UCMOS03100KPC", {0x13C3, 0x0000}, {0x81000009, 0x0}, 8, {256, 0}, 3153920,
     2, 2, 2, 0, 0, 2.5f, 5000, {105, 15000000, 10000},
     1, 1, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {466, 256, 448}, {1.421647, -0.441686, 0.020039, -0.261778, 1.460618, -0.19884, 0.153489, -0.689408, 1.535918},
     {{2048, 1536, 10, 1, 1}, {1024, 768, 20, 1, 1}}},
    {"UCMOS05100KPC", {0x1396, 0x0000}, {0x81000029, 0x0}, 8, {256, 0}, 5047040,
     2, 3, 3, 0, 0, 2.2f, 500, {50, 2000000, 70000},
     1, 1, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {457, 256, 403}, {1.921999, -0.668022, -0.253977, -0.37377, 1.725966, -0.352196, 0.06825, -1.004341, 1.936091},
     {{2592, 1944, 7, 1, 1}, {1296, 972, 27, 2, 1}, {648, 486, 100, 4, 1}},
     ModelValues::kHighestSpeed, 1},
    {"UCMOS08000KPB", {0x13A7, 0x0000}, {0x81000009, 0x0}, 8, {256, 0}, 7998464,
     2, 3, 3, 0, 0, 1.55f, 5000, {200, 2000000, 70000},
     1, 1, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {508, 256, 409}, {1.666768, 0.013143, -0.679911, -0.448046, 2.009899, -0.561853, -0.346213, -0.252238, 1.598451},
     {{3264, 2448, 7, 1, 1}, {1600, 1200, 40, 2, 1}, {800, 600, 100, 4, 1}}},
    {"UCMOS09120KPA", {0x13A8, 0x0000}, {0x81000009, 0x0}, 8, {256, 0}, 9132800,
     2, 3, 3, 0, 0, 1.55f, 5000, {200, 2000000, 70000},
     1, 1, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {508, 256, 409}, {1.666768, 0.013143, -0.679911, -0.448046, 2.009899, -0.561853, -0.346213, -0.252238, 1.598451},
     {{3488, 2616, 7, 1, 1}, {1744, 1308, 40, 2, 1}, {872, 654, 100, 4, 1}}},
    {"UCMOS09850KPA", {0x1397, 0x0000}, {0x81000009, 0x0}, 8, {256, 0}, 9857024,
     2, 3, 3, 0, 0, 1.55f, 5000, {200, 2000000, 70000},
     1, 1, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {508, 256, 409}, {1.666768, 0.013143, -0.679911, -0.448046, 2.009899, -0.561853, -0.346213, -0.252238, 1.598451},
     {{3584, 2748, 3, 1, 1}, {1792, 1374, 12, 2, 1}, {896, 684, 50, 4, 1}}},
    {"UCMOS11670KPA", {0x1398, 0x0000}, {0x81000009, 0x0}, 8, {256, 0}, 11681792,
     2, 3, 3, 0, 0, 1.55f, 5000, {200, 2000000, 70000},
     1, 1, 0, 0, 0, 0, 1, 0, 0, 0, {0, 0}, 0, {1, 0, 0}, 100,
     {508, 256, 409}, {1.666768, 0.013143, -0.679911, -0.448046, 2.009899, -0.561853, -0.346213, -0.252238, 1.598451},
     {{3840, 3040, 3, 1, 1}, {1920, 1516, 12, 2, 1}, {960, 758, 50, 4, 1}}},
};

// Each model's display name, internal name, and whether it runs against
// the simulator only.
const rowcheck::ModelNames kGroup11Names[] = {
    {0x13C6, "ITCMOS00500KMA", "itcmos00500kma", true},
    {0x13B5, "ITCMOS00500KMB", "itcmos00500kmb", true},
    {0x13D0, "ITCMOS00500KMC", "itcmos00500kmc", true},
    {0x1361, "ITCMOS05010KMB", "itcmos05010kmb", true},
    {0x1363, "ITCMOS05010KPB", "itcmos05010kpb", true},
    {0x1408, "ITCMOS06290KPB", "itcmos06290kpb", true},
    {0x13E2, "ITCMOS08110KMA", "itcmos08110kma", true},
    {0x149D, "ITCMOS08110KMB", "itcmos08110kmb", true},
    {0x1519, "ITCMOS08290KMA", "itcmos08290kma", true},
    {0x1431, "ITCMOS08290KPA", "itcmos08290kpa", true},
    {0x14C4, "ITCMOS08290KPB", "itcmos08290kpb", true},
    {0x13A3, "E3CMOS08480KPA", "e3cmos08480kpa", false},
    {0x1394, "E3CMOS10070KPB", "e3cmos10070kpb", false},
    {0x13AB, "E3CMOS11670KPB", "e3cmos11670kpb", false},
    {0x13C3, "UCMOS03100KPC", "ucmos03100kpc", false},
    {0x1396, "UCMOS05100KPC", "ucmos05100kpc", true},
    {0x13A7, "UCMOS08000KPB", "ucmos08000kpb", false},
    {0x13A8, "UCMOS09120KPA", "ucmos09120kpa", false},
    {0x1397, "UCMOS09850KPA", "ucmos09850kpa", false},
    {0x1398, "UCMOS11670KPA", "ucmos11670kpa", false},
};
// clang-format on

const size_t kBeforeGroup11 = kGroup01RowCount + kGroup02RowCount + kGroup03RowCount + kGroup04RowCount +
                              kGroup05RowCount + kGroup06RowCount + kGroup07RowCount + kGroup08RowCount +
                              kGroup09RowCount + kGroup10RowCount;

const rowcheck::Group kRows = {kGroup11, std::size(kGroup11), kBeforeGroup11, kGroup11RowCount};

TEST(Group11Rows, RegisteredInSlotOrderAndFoundByProductIdentifier) {
  EXPECT_EQ(Catalogue().slot(kBeforeGroup11 - 1).pid[0], kGroup10Rows.back().pid[0]);  // right after group 10
  rowcheck::CheckRegistered(kRows);
}

TEST(Group11Rows, NamesAndPairs) { rowcheck::CheckNamesAndPairs(kRows); }

TEST(Group11Rows, EveryFieldOfEachRow) { rowcheck::CheckEveryField(kRows); }

TEST(Group11Rows, Completion) { rowcheck::CheckCompletion(kRows); }

TEST(Group11Rows, ModelNames) {
  rowcheck::CheckModelNames(kGroup11Names, std::size(kGroup11Names), Group11SimulatorOnly);
}

TEST(Group11Rows, RowsWithoutACameraObjectRefuseTheOpen) {
  rowcheck::CheckRowsWithoutACameraObjectRefuseTheOpen(kRows);
}

}  // namespace catalogue_rows_test
}  // namespace vantrel
