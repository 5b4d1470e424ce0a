// The data that several of group 1's model entries share: the group's model
// flag bits, colour data and resolution tables. Description data only.
#pragma once

#include "models/core/entry_names.h"

namespace vantrel::group01 {

using namespace entrynames;

// Model flag bits of this group that the model-flag set does not name.
inline constexpr uint64_t kCmos = f::Bit(0);          // a CMOS sensor (clear in the CCD rows)
// It is ORed into a model's Flags together with the f:: bits, so its position must stay clear of
// every flag it is combined with.
inline constexpr uint64_t kTemperature = f::Bit(10);  // the sensor temperature is readable

// In this set each matrix row sums to 1 (1.435878 - 0.262339 - 0.173539 = 1), so equal inputs come
// out equal and grey stays grey. An edit to one coefficient has to be balanced within its row.
inline constexpr ColourData kColour02 = {
    {457, 256, 457}, {1.435878, -0.262339, -0.173539, -0.267113, 1.464192, -0.197079, 0.097605, -0.607669, 1.510064}};
inline constexpr ColourData kColour03 = {
    {450, 256, 450}, {1.401976, -0.343364, -0.058612, -0.229086, 1.352875, -0.123788, 0.145635, -0.683079, 1.537444}};
inline constexpr ColourData kColour04 = {
    {466, 256, 448}, {1.421647, -0.441686, 0.020039, -0.261778, 1.460618, -0.19884, 0.153489, -0.689408, 1.535918}};
inline constexpr ColourData kColour06 = {
    {512, 256, 395}, {0.982777, -0.274711, 0.291934, -0.17684, 1.129312, 0.047528, 0.06142, -0.443626, 1.382207}};
inline constexpr ColourData kColour07 = {
    {516, 256, 418}, {1.575507, -0.44845, -0.127056, -0.282863, 1.76596, -0.483097, 0.107493, -0.632901, 1.525408}};
inline constexpr ColourData kColour09 = {
    {502, 256, 427}, {1.797477, -0.398887, -0.398589, -0.339945, 2.074218, -0.734273, 0.080677, -0.698487, 1.61781}};
inline constexpr ColourData kColour10 = {
    {508, 256, 435}, {1.388534, -0.358121, -0.030413, -0.251091, 1.55788, -0.306789, 0.080729, -0.590243, 1.509514}};
inline constexpr ColourData kColour25 = {
    {298, 256, 480}, {1.003128, -0.281329, 0.278201, -0.165548, 1.248416, -0.082868, -0.074785, -0.279399, 1.354184}};
// Here the rows sum to about 0.926, 0.911 and 0.875, not to 1 as in the sets above, so code must
// not assume unit row sums.
inline constexpr ColourData kColour28 = {
    {317, 256, 384}, {1.267239, -0.312888, -0.028034, -0.093572, 1.189703, -0.1849, 0.078343, -0.444512, 1.24067}};

// Resolution tables: width, height, nominal frame rate, binning ratio.
inline constexpr ResolutionRow kRes1920x1080at17[] = {{1920, 1080, 17, 1, 1}};
// Row order is a contract: UCMOS03100KPA indexes its clocks, frame lengths and windows by it, and
// its mask of bits 0 and 2 picks the 1536 and 1200 row entries. The smaller sizes are cut out at
// ratio 1, not binned: 1600 x 1200 is centred, (2048 - 1600) / 2 = 224 columns and (1536 - 1200) /
// 2 = 168 rows in, before the sensor's offset of 8.
inline constexpr ResolutionRow kRes2048a[] = {{2048, 1536, 10, 1, 1}, {1920, 1080, 15, 1, 1}, {1600, 1200, 15, 1, 1}};
inline constexpr ResolutionRow kRes2048b[] = {
    {2048, 1536, 10, 1, 1}, {1920, 1080, 20, 1, 1}, {1600, 1200, 20, 1, 1}, {1024, 768, 20, 1, 1}};
inline constexpr ResolutionRow kRes2592a[] = {{2592, 1944, 7, 1, 1}, {1296, 972, 27, 2, 1}};
// The reduced sizes cover slightly less than the full picture: 1280 x 2 and 640 x 4 are both 2560
// of 2592 columns.
inline constexpr ResolutionRow kRes2592b[] = {{2592, 1944, 6, 1, 1}, {1280, 960, 26, 2, 1}, {640, 480, 30, 4, 1}};
inline constexpr ResolutionRow kRes3072x1728[] = {{3072, 1728, 6, 1, 1}, {1280, 720, 35, 2, 1}};
inline constexpr ResolutionRow kRes3072x2160[] = {
    {3072, 2160, 6, 1, 1}, {2592, 1944, 6, 1, 1}, {3072, 1728, 6, 1, 1}, {2160, 2160, 6, 1, 1}};
inline constexpr ResolutionRow kRes3840x2160at4[] = {{3840, 2160, 4, 1, 1}, {1920, 1080, 16, 2, 1}};
inline constexpr ResolutionRow kRes720at300[] = {{720, 540, 300, 1, 1}};
inline constexpr ResolutionRow kRes1920x1200at60[] = {{1920, 1200, 60, 1, 1}};
inline constexpr ResolutionRow kRes1920x1200at30[] = {{1920, 1200, 30, 1, 1}, {960, 600, 65, 2, 1}};
inline constexpr ResolutionRow kRes1920x1200at30only[] = {{1920, 1200, 30, 1, 1}};
inline constexpr ResolutionRow kRes3072x2048[] = {{3072, 2048, 15, 1, 1}, {1536, 1024, 25, 2, 1}};
// Binned widths can't be derived from the first row: 2736 x 2 and 1824 x 3 both give 5472, not
// 5440.
inline constexpr ResolutionRow kRes5440a[] = {{5440, 3648, 18, 1, 1}, {2736, 1824, 26, 2, 1}, {1824, 1216, 26, 3, 1}};
inline constexpr ResolutionRow kRes640[] = {{640, 480, 15, 1, 1}};
inline constexpr ResolutionRow kRes748x578[] = {{748, 578, 25, 1, 1}};
inline constexpr ResolutionRow kRes748x576[] = {{748, 576, 25, 1, 1}};
inline constexpr ResolutionRow kRes1360[] = {{1360, 1024, 15, 1, 1}};
// The 4096 x 2160 row at ratio 1 moves the binned rows to indices 2 and 3, against 1 and 2 in
// kRes5440a.
inline constexpr ResolutionRow kRes5440b[] = {
    {5440, 3648, 18, 1, 1}, {4096, 2160, 40, 1, 1}, {2736, 1824, 48, 2, 1}, {1824, 1216, 60, 3, 1}};
inline constexpr ResolutionRow kRes1920x1080at105[] = {{1920, 1080, 105, 1, 1}, {960, 540, 105, 2, 1}};
inline constexpr ResolutionRow kRes1920x1080at155[] = {{1920, 1080, 155, 1, 1}, {960, 540, 190, 2, 1}};
inline constexpr ResolutionRow kRes1920x1080at140[] = {{1920, 1080, 140, 1, 1}};
// Differs from kRes3840x2160at47b only in the binned rate, 70 against 75.
inline constexpr ResolutionRow kRes3840x2160at47a[] = {{3840, 2160, 47, 1, 1}, {1920, 1080, 70, 2, 1}};
inline constexpr ResolutionRow kRes3840x2160at47b[] = {{3840, 2160, 47, 1, 1}, {1920, 1080, 75, 2, 1}};
inline constexpr ResolutionRow kRes1920x1080at16[] = {{1920, 1080, 16, 1, 1}};
inline constexpr ResolutionRow kRes1600at98[] = {{1600, 1100, 98, 1, 1}};
inline constexpr ResolutionRow kRes1600at180[] = {{1600, 1100, 180, 1, 1}};
// Width changes fastest, so the index is 3 x height step + width step: 960 x 600 is 3 + 1 = 4.
// Only the rows at 4 and 8 carry a ratio above 1; the other reduced sizes keep 1.
inline constexpr ResolutionRow kRes1920x1200at82[] = {
    {1920, 1200, 82, 1, 1}, {960, 1200, 128, 1, 1}, {480, 1200, 128, 1, 1},
    {1920, 600, 128, 1, 1}, {960, 600, 128, 2, 1},  {480, 600, 128, 1, 1},
    {1920, 300, 128, 1, 1}, {960, 300, 128, 1, 1},  {480, 300, 128, 4, 1}};
inline constexpr ResolutionRow kRes1936[] = {{1936, 1464, 121, 1, 1}, {960, 732, 121, 2, 1}};
inline constexpr ResolutionRow kRes2448[] = {{2448, 2048, 71, 1, 1}, {1224, 1024, 71, 2, 1}};
inline constexpr ResolutionRow kRes3200[] = {{3200, 2200, 51, 1, 1}, {1600, 1100, 51, 2, 1}};
// The last width is 1008, not 4096 / 4 = 1024, so at ratio 4 it spans 4032 columns.
inline constexpr ResolutionRow kRes4096[] = {{4096, 3000, 28, 1, 1}, {2048, 1500, 100, 2, 1}, {1008, 750, 100, 4, 1}};

}  // namespace vantrel::group01
