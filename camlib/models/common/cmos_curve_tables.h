// The default 8-bit tone tables that the older CMOS and C2630 cameras of
// groups 19 and 20 are documented to start with, known only in part: the
// rows below are all that is known of each 256-entry table (each rises
// monotonically from 0 to 255). A table with unknown rows would change every image, so none is
// installed: these cameras start with the host's identity table, and the
// rows stay here for when the whole tables are known. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::cmoscurves {

// A known entry: the table's value at `index`.
struct CurvePoint {
  uint8_t index, value;
};
// What is known of a table: its points, and the first entry from which it
// is the identity (0: not known to become it).
struct PartialCurve {
  const CurvePoint* points;
  uint32_t count;
  uint16_t identityFrom;
};

// Table A (UCMOS09850KPD, UCMOS09850KPE, UCMOS08000KPA, UCMOS09100KPA,
// UCMOS09850KPF): its first eleven entries.
inline constexpr CurvePoint kA[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 1},
                                    {6, 1}, {7, 2}, {8, 3}, {9, 4}, {10, 5}};
// Table B (UCMOS03100KPE, UCMOS03100KPG and its twin, UCMOS01900KPA,
// UCMOS03100KPI): its first eleven.
inline constexpr CurvePoint kB[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2},
                                    {6, 4}, {7, 5}, {8, 6}, {9, 8}, {10, 9}};
// Table C (UCMOS05100KPD's first camera, UCMOS05100KPF): its first eleven entries.
inline constexpr CurvePoint kC[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2},
                                    {6, 4}, {7, 5}, {8, 6}, {9, 7}, {10, 8}};
// Table D (UCMOS13500KPA, UCMOS00920KPA, U3CMOS13500KPA, UCMOS01200KPE,
// UCMOS13500KPB): its first twenty entries, three along the way, the
// identity from 224 on.
inline constexpr CurvePoint kD[] = {{0, 0},  {1, 0},  {2, 0},  {3, 0},  {4, 0},   {5, 0},     {6, 0},    {7, 0},
                                    {8, 0},  {9, 0},  {10, 1}, {11, 1}, {12, 1},  {13, 2},    {14, 2},   {15, 3},
                                    {16, 3}, {17, 3}, {18, 4}, {19, 4}, {64, 54}, {128, 120}, {192, 187}};

// Table E (UCMOS01300KPA): its first seventeen entries and three along the
// way.
inline constexpr CurvePoint kE[] = {{0, 0},   {1, 0},   {2, 1},   {3, 1},   {4, 2},     {5, 2},    {6, 2},
                                    {7, 3},   {8, 3},   {9, 5},   {10, 6},  {11, 7},    {12, 9},   {13, 10},
                                    {14, 10}, {15, 11}, {16, 13}, {64, 64}, {128, 127}, {192, 188}};
// U3CMOS03150KPE's table: zero before entry 2, its lowest point under the
// identity at 5 and its highest above at 52, three along the way, the
// identity from 173 on.
inline constexpr CurvePoint k3150kpe[] = {{0, 0}, {1, 0}, {5, 2}, {16, 15}, {52, 56}, {64, 67}, {128, 132}};
// U3CMOS04900KPA's: zero before 2, lowest at 5, highest at 135, the
// identity from 216 on.
inline constexpr CurvePoint k4900kpa[] = {{0, 0}, {1, 0}, {5, 2}, {16, 15}, {64, 66}, {128, 131}, {135, 140}};
// U3CMOS08500KPA's and U3CMOS09850KPA's: zero before 4, lowest at 6,
// highest at 139, the identity from 216 on.
inline constexpr CurvePoint kPllColour[] = {{0, 0},   {1, 0},   {2, 0},     {3, 0},    {6, 1},
                                            {16, 12}, {64, 63}, {128, 127}, {139, 140}};

inline constexpr PartialCurve kCurveA = {kA, sizeof kA / sizeof kA[0], 0};
inline constexpr PartialCurve kCurveB = {kB, sizeof kB / sizeof kB[0], 0};
inline constexpr PartialCurve kCurveC = {kC, sizeof kC / sizeof kC[0], 0};
inline constexpr PartialCurve kCurveD = {kD, sizeof kD / sizeof kD[0], 224};
inline constexpr PartialCurve kCurveE = {kE, sizeof kE / sizeof kE[0], 0};
inline constexpr PartialCurve kCurve3150kpe = {k3150kpe, sizeof k3150kpe / sizeof k3150kpe[0], 173};
inline constexpr PartialCurve kCurve4900kpa = {k4900kpa, sizeof k4900kpa / sizeof k4900kpa[0], 216};
inline constexpr PartialCurve kCurvePllColour = {kPllColour, sizeof kPllColour / sizeof kPllColour[0], 216};

}  // namespace vantrel::cmoscurves
