// The names a model entry of group 21 is written with
// (models/core/entry_names.h), and the resolution tables and colour data
// that several of its models share. Description data only.
#pragma once

#include "models/core/entry_names.h"
#include "nerilux.h"
#include "usb/discovery.h"

namespace vantrel::group21 {

using namespace entrynames;

// Resolution tables that several models share, named by their first row;
// the cameras that read them in the comment above each.
// U3CCD06050KPA, U3CCD06050KMA, U3CCD06050KPB
inline constexpr ResolutionRow kRes2748x2200[] = {{2748, 2200, 7, 1, 1}, {2748, 1092, 13, 1, 1}};
// U3CCD02800KMA, U3CCD02800KPA
inline constexpr ResolutionRow kRes1938x1460[] = {
    {1938, 1460, 15, 1, 1}, {1610, 1212, 20, 1, 1}, {1930, 1092, 25, 1, 1}};
// U3CMOS13500KPB, U3CMOS13500KPC
inline constexpr ResolutionRow kRes4096x3286[] = {{4096, 3286, 7, 1, 1}, {2048, 1644, 22, 2, 1}, {1024, 822, 60, 4, 1}};
// UCMOS01200KPF, GPCMOS01200KPG
inline constexpr ResolutionRow kRes1280x960[] = {{1280, 960, 19, 1, 1}, {640, 480, 38, 2, 1}};
// UCMOS05100KMA, UCMOS05100KPG, UCMOS05100KPH, UCMOS05100KPI
inline constexpr ResolutionRow kRes2592x1944[] = {{2592, 1944, 5, 1, 1}, {1280, 960, 18, 2, 1}, {640, 480, 60, 4, 1}};
// UCMOS08000KPD, UCMOS08000KPE
inline constexpr ResolutionRow kRes3264x2448[] = {{3264, 2448, 2, 1, 1}, {1600, 1200, 8, 2, 1}, {800, 600, 27, 4, 1}};
// UCMOS09100KPB, UCMOS09100KPC
inline constexpr ResolutionRow kRes3488x2616[] = {{3488, 2616, 2, 1, 1}, {1744, 1308, 8, 2, 1}, {872, 654, 27, 4, 1}};
// UCMOS09850KPG, UCMOS09850KPH
inline constexpr ResolutionRow kRes3584x2748[] = {{3584, 2748, 2, 1, 1}, {1792, 1374, 8, 2, 1}, {896, 684, 27, 4, 1}};
// EXCCD01400KME, EXCCD01400KMF, EXCCD01400KMG, EXCCD01400KPF, EXCCD01400KPG, EXCCD01400KPH
inline constexpr ResolutionRow kRes1360x1024[] = {{1360, 1024, 12, 1, 1}};
// EXCCD02000KPA, EXCCD02000KPB
inline constexpr ResolutionRow kRes1600x1200[] = {{1600, 1200, 10, 1, 1}};
// EXCCD03100KPA, EXCCD03100KPB
inline constexpr ResolutionRow kRes2048x1536[] = {{2048, 1536, 6, 1, 1}};
// EXCCD05000KPB, EXCCD05000KPC
inline constexpr ResolutionRow kRes2560x1920[] = {{2560, 1920, 5, 1, 1}};
// EXCCD05000KMA, EXCCD05000KPE, EXCCD05000KPF
inline constexpr ResolutionRow kRes2448x2040[] = {{2448, 2040, 4, 1, 1}, {816, 680, 30, 1, 1}};

// Colour data that several models share (white balance, then the matrix),
// named after the first camera that takes it.
// U3CCD06050KPA, U3CCD06050KPB
inline constexpr ColourData kColour06050kpa = {
    {379, 256, 408}, {1.47234, -0.482594, 0.010254, -0.233591, 1.405095, -0.171505, 0.189322, -0.81178, 1.622458}};
// U3CMOS02070KPB, UCMOS01900KPB, UCMOS01900KPC, UCMOS03100KPL
inline constexpr ColourData kColour02070kpb = {
    {115, 100, 122}, {1.80786, -0.802389, -0.0054749, -0.491062, 1.71535, -0.224286, -0.1532, -1.11831, 2.27151}};
// U3CMOS05100KPA, U3CMOS04900KPD
inline constexpr ColourData kColour05100kpa = {
    {457, 256, 403}, {1.921999, -0.668022, -0.253977, -0.37377, 1.725966, -0.352196, 0.06825, -1.004341, 1.936091}};
// U3CMOS08500KPB, U3CMOS09850KPB, UCMOS08000KPE, UCMOS09100KPC, UCMOS09850KPG, UCMOS09850KPH
inline constexpr ColourData kColour08500kpb = {
    {256, 256, 256}, {2.08355, -1.15422, 0.0706676, -0.373879, 1.91444, -0.540561, -0.0656124, -0.981795, 2.04741}};
// U3CMOS13500KPB, U3CMOS13500KPC, UCMOS13500KPC
inline constexpr ColourData kColour13500kpb = {
    {256, 256, 256}, {2.068172, -0.947522, -0.121386, -0.326285, 1.577588, -0.213528, 0.022662, -0.813646, 1.760265}};
// UCMOS05100KPH, UCMOS05100KPI
inline constexpr ColourData kColour05100kph = {
    {256, 256, 256}, {2.05365, -1.15287, 0.0992214, -0.420908, 1.83723, -0.41632, -0.180996, -1.2638, 2.4448}};
// EXCCD01400KPF, EXCCD01400KPG, EXCCD01400KPH
inline constexpr ColourData kColour01400kpf = {
    {337, 221, 311}, {1.61359, -0.576641, -0.0369465, -0.246383, 1.64853, -0.402151, 0.0333748, -0.752198, 1.71882}};
// EXCCD02000KPA, EXCCD02000KPB
inline constexpr ColourData kColour02000kpa = {
    {360, 220, 278}, {1.52735, -0.588822, 0.0614695, -0.255836, 1.67844, -0.422601, 0.031961, -0.795947, 1.76398}};
// EXCCD03100KPA, EXCCD03100KPB
inline constexpr ColourData kColour03100kpa = {
    {368, 256, 371}, {1.34701, -0.322637, -0.031562, -0.103847, 1.356682, -0.277828, 0.087038, -0.516015, 1.340615}};
// EXCCD05000KPB, EXCCD05000KPC
inline constexpr ColourData kColour05000kpb = {
    {379, 256, 343}, {1.65185, -0.591291, -0.0605603, -0.194473, 1.6106, -0.416127, -0.00247032, -0.797703, 1.80017}};
// EXCCD05100KPA, EXCCD05100KPB
inline constexpr ColourData kColourCcd05100kpa = {
    {397, 256, 371}, {1.493814, -0.469627, -0.066095, -0.185461, 1.452483, -0.345314, 0.060192, -0.581342, 1.465509}};
// EXCCD05000KPE, EXCCD05000KPF
inline constexpr ColourData kColour05000kpe = {
    {78, 50, 87}, {1.035416, -0.201492, 0.166076, -0.241309, 1.310634, -0.069325, -0.048737, -0.257595, 1.306332}};

}  // namespace vantrel::group21
