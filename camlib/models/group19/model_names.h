// The names a model entry of group 19 is written with
// (models/core/entry_names.h), the flag words that its large cooled Sony
// CMOS rows, its small cooled rows, its uncooled Sony-CCD rows and its
// uncooled CMOS rows share, and the resolution tables and colour data that
// several of its models share. Description data only.
#pragma once

#include "models/core/entry_names.h"
#include "nerilux.h"
#include "usb/discovery.h"

namespace vantrel::group19 {

using namespace entrynames;

// The large cooled Sony CMOS rows: a window in hardware, a cooler with its
// switch and target, a readable temperature, a fan, a heater, the software
// trigger one frame at a time, black level, conversion gain, low noise, frame
// memory, 8- and 16-bit frames on a USB 3.0 link.
inline constexpr uint64_t kLargeCooledRow = f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTec | f::kTemperature |
                                            f::kRaw16 | f::kFan | f::kTecOnOff | f::kTriggerSoftware |
                                            f::kTriggerSingle | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg |
                                            f::kRaw8 | f::kHeat | f::kLowNoise;
// The small cooled monochrome rows: a window in hardware, the cooler with its
// switch and target, a readable temperature, a fan, the software trigger,
// frame memory, 8- and 12-bit frames on a USB 3.0 link.
inline constexpr uint64_t kSmallCooledRow = f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec |
                                            f::kTemperature | f::kRaw12 | f::kFan | f::kTecOnOff | f::kTriggerSoftware |
                                            f::kDdrAny | f::kDdr | f::kRaw8;
// The uncooled Sony-CCD rows: no cooler, no fan, no temperature; the
// software trigger, 8- and 14-bit frames on a USB 3.0 link.
inline constexpr uint64_t kUncooledCcdRow =
    f::kVariant1 | f::kUsb3 | f::kRaw14 | f::kTriggerSoftware | f::kDdrAny | f::kRaw8;
// The uncooled CMOS rows on a USB 3.0 link, and the USB 2.0 cameras'.
inline constexpr uint64_t kUsb3Row = f::kVariant0 | f::kUsb3 | f::kDdrAny | f::kRaw8;
inline constexpr uint64_t kUsb2Row = f::kVariant0 | f::kDdrAny | f::kRaw8;

// Resolution tables that several models share, named by their first row;
// the cameras that read them in the comment above each.
// ATR3CMOS61040KPB and ATR3CMOS61040KMC on both boards
inline constexpr ResolutionRow kRes9568x6380[] = {
    {9568, 6380, 6, 1, 1}, {4784, 3190, 20, 2, 1}, {3184, 2124, 55, 3, 1}};
// U3CCD01430KMA, U3CCD01430KPA
inline constexpr ResolutionRow kRes1376x1040[] = {{1376, 1040, 15, 1, 1}};
// U3CMOS16270KMA (4640 wide), U3CMOS16270KPA
inline constexpr ResolutionRow kRes4640x3506[] = {{4640, 3506, 22, 1, 1},
                                                  {3840, 2160, 43, 1, 1},
                                                  {2304, 1750, 48, 2, 1},
                                                  {1920, 1080, 22, 2, 1},
                                                  {1536, 1168, 43, 3, 1}};
// the third and fourth boards of UCMOS05100KPD, UCMOS05100KPE
inline constexpr ResolutionRow kRes2592x1944[] = {{2592, 1944, 7, 1, 1}, {1296, 972, 27, 2, 1}, {648, 486, 100, 4, 1}};

// Colour data that several models share (white balance, then the matrix),
// named after the first camera that takes it. The colour models the product
// sheets give none for take kNeutral (unity gains, the identity matrix).
inline constexpr ColourData kColour03100kpe = {
    {115, 100, 122}, {1.464067, -0.603282, 0.139215, -0.285173, 1.233113, 0.05206, -0.059892, -0.868386, 1.928278}};

}  // namespace vantrel::group19
