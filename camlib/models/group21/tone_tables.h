// The default 8-bit tone tables that the CMOS and CCD cameras of group 21 are
// documented to start with, known only in part: each 256-entry table rises
// from 0 to 255, is 0 below its first non-zero entry and the identity from
// `identityFrom` on, and the rows below are all that is known of it. As with
// the tables of groups 19 and 20 (models/common/cmos_curve_tables.h), none
// is installed: these cameras start with the host's identity table, and the
// rows stay here for when the whole tables are known. Description data only.
#pragma once

#include "models/common/cmos_curve_tables.h"

namespace vantrel::group21::tones {

using cmoscurves::CurvePoint;
using cmoscurves::PartialCurve;

// U3CMOS03150KPG, U3CMOS02070KPB, U3CMOS03150KPH, UCMOS01900KPB, UCMOS01900KPC, UCMOS03100KPK, UCMOS03100KPL: zero
// before 2, the identity from 173 on.
inline constexpr CurvePoint kPoints1[] = {{0, 0}, {1, 0}, {16, 15}, {32, 33}, {64, 67}, {128, 132}, {192, 192}};
inline constexpr PartialCurve kTable1 = {kPoints1, sizeof kPoints1 / sizeof kPoints1[0], 173};

// U3CMOS04900KPC, UCMOS05100KPG, UCMOS05100KPH, UCMOS05100KPI: zero before 2, the identity from 216 on.
inline constexpr CurvePoint kPoints2[] = {{0, 0}, {1, 0}, {16, 15}, {32, 32}, {64, 66}, {128, 131}, {192, 190}};
inline constexpr PartialCurve kTable2 = {kPoints2, sizeof kPoints2 / sizeof kPoints2[0], 216};

// U3CMOS08500KPB, U3CMOS09850KPB, UCMOS08000KPE, UCMOS09100KPC, UCMOS09850KPG, UCMOS09850KPH: zero before 4, the
// identity from 216 on.
inline constexpr CurvePoint kPoints3[] = {{0, 0},   {1, 0},   {2, 0},     {3, 0},    {16, 12},
                                          {32, 29}, {64, 63}, {128, 127}, {192, 190}};
inline constexpr PartialCurve kTable3 = {kPoints3, sizeof kPoints3 / sizeof kPoints3[0], 216};

// U3CMOS13500KPB, U3CMOS13500KPC, UCMOS01200KPF, UCMOS13500KPC: zero before 10, the identity from 224 on.
inline constexpr CurvePoint kPoints4[] = {{0, 0}, {1, 0}, {2, 0},  {3, 0},   {4, 0},   {5, 0},     {6, 0},    {7, 0},
                                          {8, 0}, {9, 0}, {16, 3}, {32, 18}, {64, 54}, {128, 120}, {192, 187}};
inline constexpr PartialCurve kTable4 = {kPoints4, sizeof kPoints4 / sizeof kPoints4[0], 224};

// UCMOS00300KPA: zero before 13, the identity from 222 on.
inline constexpr CurvePoint kPoints5[] = {{0, 0},  {1, 0},  {2, 0},   {3, 0},   {4, 0},     {5, 0},
                                          {6, 0},  {7, 0},  {8, 0},   {9, 0},   {10, 0},    {11, 0},
                                          {12, 0}, {16, 1}, {32, 18}, {64, 55}, {128, 121}, {192, 189}};
inline constexpr PartialCurve kTable5 = {kPoints5, sizeof kPoints5 / sizeof kPoints5[0], 222};

// UCMOS01300KPB: zero before 2, the identity from 223 on.
inline constexpr CurvePoint kPoints6[] = {{0, 0}, {1, 0}, {16, 13}, {32, 30}, {64, 64}, {128, 127}, {192, 188}};
inline constexpr PartialCurve kTable6 = {kPoints6, sizeof kPoints6 / sizeof kPoints6[0], 223};

// UCMOS08000KPD: zero before 11, the identity from 216 on.
inline constexpr CurvePoint kPoints7[] = {{0, 0}, {1, 0}, {2, 0},  {3, 0},  {4, 0},   {5, 0},   {6, 0},     {7, 0},
                                          {8, 0}, {9, 0}, {10, 0}, {16, 2}, {32, 21}, {64, 58}, {128, 125}, {192, 190}};
inline constexpr PartialCurve kTable7 = {kPoints7, sizeof kPoints7 / sizeof kPoints7[0], 216};

// UCMOS09100KPB: zero before 11, the identity from 222 on.
inline constexpr CurvePoint kPoints8[] = {{0, 0}, {1, 0}, {2, 0},  {3, 0},  {4, 0},   {5, 0},   {6, 0},     {7, 0},
                                          {8, 0}, {9, 0}, {10, 0}, {16, 2}, {32, 21}, {64, 57}, {128, 123}, {192, 189}};
inline constexpr PartialCurve kTable8 = {kPoints8, sizeof kPoints8 / sizeof kPoints8[0], 222};

// EXCCD00800KPA: zero before 2, the identity from 225 on.
inline constexpr CurvePoint kPoints9[] = {{0, 0}, {1, 0}, {16, 11}, {32, 27}, {64, 60}, {128, 121}, {192, 186}};
inline constexpr PartialCurve kTable9 = {kPoints9, sizeof kPoints9 / sizeof kPoints9[0], 225};

// EXCCD01400KPF, EXCCD01400KPG, EXCCD01400KPH: zero before 12, the identity from 226 on.
inline constexpr CurvePoint kPoints10[] = {{0, 0},  {1, 0},   {2, 0},   {3, 0},     {4, 0},    {5, 0},
                                           {6, 0},  {7, 0},   {8, 0},   {9, 0},     {10, 0},   {11, 0},
                                           {16, 2}, {32, 20}, {64, 55}, {128, 117}, {192, 181}};
inline constexpr PartialCurve kTable10 = {kPoints10, sizeof kPoints10 / sizeof kPoints10[0], 226};

// EXCCD02000KPA, EXCCD02000KPB: zero before 8, the identity from 225 on.
inline constexpr CurvePoint kPoints11[] = {{0, 0}, {1, 0},  {2, 0},   {3, 0},   {4, 0},     {5, 0},    {6, 0},
                                           {7, 0}, {16, 7}, {32, 24}, {64, 58}, {128, 120}, {192, 185}};
inline constexpr PartialCurve kTable11 = {kPoints11, sizeof kPoints11 / sizeof kPoints11[0], 225};

// EXCCD03100KPA, EXCCD03100KPB: zero before 13, the identity from 225 on.
inline constexpr CurvePoint kPoints12[] = {{0, 0},  {1, 0},  {2, 0},   {3, 0},   {4, 0},     {5, 0},
                                           {6, 0},  {7, 0},  {8, 0},   {9, 0},   {10, 0},    {11, 0},
                                           {12, 0}, {16, 1}, {32, 16}, {64, 52}, {128, 119}, {192, 185}};
inline constexpr PartialCurve kTable12 = {kPoints12, sizeof kPoints12 / sizeof kPoints12[0], 225};

// EXCCD05000KPB, EXCCD05000KPC: zero before 13, the identity from 223 on.
inline constexpr CurvePoint kPoints13[] = {{0, 0},  {1, 0},  {2, 0},   {3, 0},   {4, 0},     {5, 0},
                                           {6, 0},  {7, 0},  {8, 0},   {9, 0},   {10, 0},    {11, 0},
                                           {12, 0}, {16, 1}, {32, 17}, {64, 53}, {128, 121}, {192, 188}};
inline constexpr PartialCurve kTable13 = {kPoints13, sizeof kPoints13 / sizeof kPoints13[0], 223};

// EXCCD05100KPA, EXCCD05100KPB: zero before 11, the identity from 224 on.
inline constexpr CurvePoint kPoints14[] = {{0, 0},   {1, 0},   {2, 0},     {3, 0},    {4, 0},  {5, 0},
                                           {6, 0},   {7, 0},   {8, 0},     {9, 0},    {10, 0}, {16, 2},
                                           {32, 16}, {64, 51}, {128, 119}, {192, 185}};
inline constexpr PartialCurve kTable14 = {kPoints14, sizeof kPoints14 / sizeof kPoints14[0], 224};

}  // namespace vantrel::group21::tones
