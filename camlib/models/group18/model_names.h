// The names a model entry of group 18 is written with
// (models/core/entry_names.h), the flag words that its cooled CMOS rows,
// its Sony-CCD rows and its uncooled rows with a fan share, and the
// resolution tables and colour data that several of its models share.
// Description data only.
#pragma once

#include "models/core/entry_names.h"
#include "nerilux.h"
#include "usb/discovery.h"

namespace vantrel::group18 {

using namespace entrynames;

// The cooled CMOS rows: a window in hardware, a cooler with its switch and
// target, a readable temperature, a fan, the software trigger, 8- and 12-bit
// frames on a USB 3.0 link.
inline constexpr uint64_t kCooledRow = f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTec | f::kTemperature |
                                       f::kRaw12 | f::kFan | f::kTecOnOff | f::kTriggerSoftware | f::kDdrAny | f::kRaw8;
// The same with 14-bit in place of 12-bit frames.
inline constexpr uint64_t kCooledRow14 = (kCooledRow & ~f::kRaw12) | f::kRaw14;
// The cooled Sony-CCD rows: the cooler, temperature and fan, software and
// line triggers, 8- and 14-bit frames.
inline constexpr uint64_t kCcdRow = f::kVariant1 | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw14 | f::kFan |
                                    f::kTecOnOff | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kRaw8;
// The uncooled rows with a fan.
inline constexpr uint64_t kFanRow = f::kVariant0 | f::kUsb3 | f::kRaw12 | f::kFan | f::kDdrAny | f::kRaw8;

// Resolution tables that several models share, named by their first row;
// the cameras that read them in the comment above each.
// ATR3CCD12050KMA, ATR3CCD12050KPA
inline constexpr ResolutionRow kRes4248x2836[] = {{4248, 2836, 4, 1, 1}, {2124, 1418, 4, 2, 1}};
// ATR3CMOS16270KMB, ATR3CMOS16270KPB
inline constexpr ResolutionRow kRes4632x3506[] = {
    {4632, 3506, 19, 1, 1}, {2304, 1750, 30, 2, 1}, {1536, 1168, 40, 3, 1}};
// the later boards of ATR3CMOS16270KMB and ATR3CMOS16270KPB
inline constexpr ResolutionRow kRes4640x3506[] = {
    {4640, 3506, 19, 1, 1}, {2304, 1750, 30, 2, 1}, {1536, 1160, 40, 3, 1}};
// Those boards send 20 rows above every image and a trailer after it, more
// than the per-resolution buffers of the finaliser's frame size (8192
// samples beyond the image) hold; their rows carry the frame size of the
// line's other boards, which holds the largest frame they send.
inline constexpr uint32_t kFrameBytes4640Later = 32849024;
// the fourth board revisions of ATR3CMOS19850KMD and ATR3CMOS19850KPD
inline constexpr ResolutionRow kRes5440x3648r4[] = {
    {5440, 3648, 15, 1, 1}, {2736, 1824, 50, 2, 1}, {1824, 1216, 61, 3, 1}};

// Colour data that several models share (white balance, then the matrix),
// named after the first camera that takes it. The colour models the product
// sheets give none for take kNeutral (unity gains, the identity matrix).
inline constexpr ColourData kColour10290kpb = {
    {531, 256, 428}, {1.531716, -0.439187, -0.092529, -0.304549, 1.727192, -0.422643, 0.108305, -0.603331, 1.495026}};

}  // namespace vantrel::group18
