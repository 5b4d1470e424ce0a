// The names a model entry of group 17 is written with
// (models/core/entry_names.h), the flag bits that every row of the group
// and every row of its boards with I/O lines carry, and the resolution
// tables and colour data that several of its models share. Description data
// only.
#pragma once

#include "models/core/entry_names.h"
#include "usb/discovery.h"

namespace vantrel::group17 {

using namespace entrynames;

// Every row: a progressive sensor, 8-bit raw frames beside its deeper ones,
// and the two bits that every row of the group sets.
inline constexpr uint64_t kEveryRow = f::kVariant0 | f::kDdrAny | f::kRaw8;
// The rows of the boards with I/O lines: the window in hardware, software
// and external trigger.
inline constexpr uint64_t kIoRow = kEveryRow | f::kRoiHardware | f::kTriggerSoftware | f::kTriggerExternal;

// Resolution tables that several models share, named by their first row;
// the cameras that read them in the comment above each.
// U3CMOS00500KMA, U3CMOS00500KPA
inline constexpr ResolutionRow kRes800x620[] = {{800, 620, 166, 1, 1}};
// U3CMOS03150KMA, U3CMOS03150KMB
inline constexpr ResolutionRow kRes2048x1536at70[] = {{2048, 1536, 70, 1, 1}, {1024, 768, 70, 2, 1}};
// U3CMOS05010KMB, U3CMOS05010KPA, U3CMOS05010KPB
inline constexpr ResolutionRow kRes2448x2048at69[] = {{2448, 2048, 69, 1, 1}, {1224, 1024, 69, 2, 1}};
// U3CMOS06290KMA, U3CMOS06290KPA, U3CMOS06290KMB, U3CMOS06290KPB
inline constexpr ResolutionRow kRes3072x2048[] = {{3072, 2048, 69, 1, 1}, {1536, 1024, 69, 2, 1}};
// U3CMOS01760KMA, U3CMOS01760KPA
inline constexpr ResolutionRow kRes1600x1100[] = {{1600, 1100, 98, 1, 1}};
// U3CMOS19850KMA, U3CMOS19850KPA
inline constexpr ResolutionRow kRes5440x3648[] = {
    {5440, 3648, 19, 1, 1}, {2736, 1824, 19, 2, 1}, {1824, 1216, 19, 3, 1}};
// U3CMOS07040KMA, u3cmos07040kmar4, U3CMOS07040KPA, u3cmos07040kpar4
inline constexpr ResolutionRow kRes3200x2200[] = {{3200, 2200, 51, 1, 1}, {1584, 1100, 51, 2, 1}};
// U3CMOS25940KPA, u3cmos25940kpar4
inline constexpr ResolutionRow kRes6224x4168[] = {
    {6224, 4168, 14, 1, 1}, {3104, 2084, 37, 2, 1}, {2064, 1386, 110, 3, 1}};
// U3CMOS31360KMA, U3CMOS31360KPA
inline constexpr ResolutionRow kRes6464x4852[] = {{6464, 4852, 12, 1, 1}, {3216, 2426, 45, 2, 1}};
// U3CMOS61040KMA, U3CMOS61040KPA
inline constexpr ResolutionRow kRes9568x6380[] = {
    {9568, 6380, 6, 1, 1}, {4784, 3190, 25, 2, 1}, {3184, 2124, 55, 3, 1}, {1040, 706, 191, 9, 1}};

// Colour data that several models share (white balance, then the matrix),
// named after the first camera that takes it.
inline constexpr ColourData kColour01560kpa = {
    {456, 256, 493}, {1.237851, -0.25444, 0.016588, -0.284764, 1.440001, -0.155237, 0.109099, -0.611869, 1.50277}};
inline constexpr ColourData kColour05010kpb = {
    {448, 256, 493}, {1.502132, -0.405212, -0.09692, -0.30404, 1.659722, -0.355681, 0.142064, -0.673373, 1.531308}};
inline constexpr ColourData kColour06290kpa = {
    {516, 256, 418}, {1.358517, -0.385351, 0.026834, -0.140172, 1.18355, -0.043378, 0.108396, -0.592409, 1.484013}};
inline constexpr ColourData kColour02300kpa = {
    {457, 256, 482}, {1.612665, -0.296923, -0.315742, -0.419163, 1.933209, -0.514046, 0.132316, -0.67096, 1.538644}};
inline constexpr ColourData kColour25940kpa = {
    {544, 256, 426}, {1.520098, -0.381791, -0.138307, -0.195978, 1.67181, -0.475831, 0.074224, -0.532917, 1.458693}};

}  // namespace vantrel::group17
