// ITCMOS02300KMB: a 1920 x 1200 monochrome sensor on a 37.125 MHz clock
// behind a board with I/O lines. The board keeps as many frames as fit in
// 512,000,000 bytes of frame memory, is told each frame's packet layout, and
// counts the sensor's horizontal window from the right edge. The description
// is common/itcmos02300kmb_desc.h.
#pragma once

#include "models/common/itcmos02300kmb_desc.h"
#include "models/group01/tables.h"

namespace vantrel::group01::itcmos02300kmb {

using itcmos02300kmb_desc::kSensor;

inline constexpr Model kEntry =
    Model(u"ITCMOS02300KMB", "itcmos02300kmb")
        .Usb3(0x13BD, 0x13BE, u"ITCMOS02300KMB USB2")
        .Flags(kCmos | f::kRoiHardware | f::kMono | f::kUsb3 | f::kRaw12 | f::kTriggerSoftware | f::kTriggerExternal |
               f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate)
        .Speed(9, 9)
        .Resolutions(kRes1920x1200at30only)
        .IoLines(3)
        .PixelSize(5.86f)
        .Mosaic(kMono)
        .MaxGain(4800)
        .Exposure(42, 15000000, 2000)
        .Factory(Io1920Factory<kSensor>);

}  // namespace vantrel::group01::itcmos02300kmb
