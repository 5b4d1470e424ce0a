// The names a model entry of group 20 is written with
// (models/core/entry_names.h), the resolution tables, colour data and
// exposure ranges by resolution that several of its models share.
// Description data only.
#pragma once

#include "models/core/entry_names.h"
#include "nerilux.h"
#include "usb/discovery.h"

namespace vantrel::group20 {

using namespace entrynames;

// Resolution tables that several models share, named by their first row;
// the cameras that read them in the comment above each.
// EXCCD00430KMC, EXCCD00430KMD, EXCCD00430KPD
inline constexpr ResolutionRow kRes748x578[] = {{748, 578, 25, 1, 1}};
// EXCCD01400KMA, EXCCD01400KPB, ATR3CCD01400KMA, EXCCD01400KMC, EXCCD01400KPD
inline constexpr ResolutionRow kRes1360x1024At15[] = {{1360, 1024, 15, 1, 1}};
// GPCMOS01200KMA, GPCMOS01200KMC, GPCMOS01200KPB
inline constexpr ResolutionRow kRes1280x960At18[] = {{1280, 960, 18, 1, 1}, {640, 480, 30, 2, 1}};
// GPCMOS01200KME, GPCMOS01200KPE
inline constexpr ResolutionRow kRes1280x960At30[] = {{1280, 960, 30, 1, 1}, {640, 480, 30, 2, 1}};
// UCMOS03100KPG, UCMOS03100KPI
inline constexpr ResolutionRow kRes2048x1536[] = {{2048, 1536, 13, 1, 1}, {1024, 768, 33, 2, 1}, {680, 510, 45, 3, 1}};
// UCMOS09850KPE, UCMOS09850KPF
inline constexpr ResolutionRow kRes3584x2748[] = {{3584, 2748, 5, 1, 1}, {1792, 1374, 15, 2, 1}, {896, 684, 48, 4, 1}};
// UCMOS13500KPA, UCMOS13500KPB
inline constexpr ResolutionRow kRes4096x3288[] = {{4096, 3288, 3, 1, 1}, {2048, 1644, 11, 2, 1}, {1024, 822, 46, 4, 1}};
// ATR3CCD01430KMA, ATR3CCD01430KPB
inline constexpr ResolutionRow kRes1376x1040[] = {{1376, 1040, 15, 1, 1}};
// ATR3CCD02800KMA, ATR3CCD02800KPA
inline constexpr ResolutionRow kRes1938x1460[] = {
    {1938, 1460, 15, 1, 1}, {1610, 1212, 20, 1, 1}, {1930, 1092, 25, 1, 1}};
// EXCCD01400KMD, EXCCD01400KPE
inline constexpr ResolutionRow kRes1360x1024At12[] = {{1360, 1024, 12, 1, 1}};

// Colour data that several models share (white balance, then the matrix),
// named after the first camera that takes it.
// EXCCD01400KPB, EXCCD01400KPD
inline constexpr ColourData kColour01400kpb = {
    {317, 256, 384}, {1.267239, -0.312888, -0.028034, -0.093572, 1.189703, -0.1849, 0.078343, -0.444512, 1.24067}};
// UCMOS03100KPG, UCMOS01900KPA
inline constexpr ColourData kColour03100kpg = {
    {115, 100, 122}, {1.80786, -0.802389, -0.0054749, -0.491062, 1.71535, -0.224286, -0.1532, -1.11831, 2.27151}};
// UCMOS09850KPE, U3CMOS08500KPA, U3CMOS09850KPA, UCMOS08000KPA, UCMOS09100KPA,
// UCMOS09850KPF
inline constexpr ColourData kColour09850kpe = {
    {256, 256, 256}, {2.08355, -1.15422, 0.0706676, -0.373879, 1.91444, -0.540561, -0.0656124, -0.981795, 2.04741}};
// UCMOS13500KPA, UCMOS00920KPA, U3CMOS13500KPA, UCMOS01200KPE, UCMOS13500KPB
inline constexpr ColourData kColour13500kpa = {
    {256, 256, 256}, {2.068172, -0.947522, -0.121386, -0.326285, 1.577588, -0.213528, 0.022662, -0.813646, 1.760265}};
// U3CMOS03150KPF, UCMOS03100KPJ
inline constexpr ColourData kColour03150kpf = {
    {230, 252, 255}, {1.277592, -0.365244, 0.087652, -0.20856, 1.316861, -0.108301, -0.02804, -0.556305, 1.584345}};
// U3CMOS04900KPA, UCMOS05100KPF
inline constexpr ColourData kColour04900kpa = {
    {327, 256, 356}, {1.568188, -0.353323, -0.214865, -0.287717, 1.377412, -0.089695, -0.013719, -0.478024, 1.491743}};

// Exposure ranges by resolution that several models share.
// U3CMOS03150KPD, U3CMOS03150KPF
inline constexpr ExposureRange kExposure2048x1536[] = {{244, 8000000, 94000}, {244, 2700000, 94000}};

}  // namespace vantrel::group20
