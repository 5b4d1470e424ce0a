// ITCMOS02300KMB: a 1920 x 1200 monochrome sensor on a 37.125 MHz clock
// behind a board with I/O lines. The board keeps as many frames as fit in
// 512,000,000 bytes of frame memory, is told each frame's packet layout, and
// counts the sensor's horizontal window from the right edge. The description
// is common/itcmos02300kmb_desc.h.
#pragma once

#include "device/sim_profile.h"
#include "models/common/itcmos02300kmb_desc.h"
#include "models/core/sim_boards.h"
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

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{420, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // The I/O-line boards hold frames in their I/O unit, not in a gate (0x0A00 is a crop register on
    // some of them). On the 74 MHz ones the sensor keeps its line and frame lengths in its own
    // registers, which the bulk records reach through the bridge.
    // ITCMOS02300KMB: chip 0x249B in board register 0xFFFF, 68-byte trailer, crop at 0xA200/0xA400,
    // 37.125 MHz; the I/O unit's trigger mode in 0xEC00, its ticks at 37.125 MHz, frames from 0xEE00 = 1 on.
    SonyBoardProfile(0x13BD, 0x13BE).Chip(simchip::kBoard, 0xFFFF, 0x249B).Sensor(1920, 1200, true, 12).Trailer(68)
        .Crop(0xA200, 0xA400, 4).Timing(37125, 0x8000, 0x4000, 0x5000).IoUnit(0xEC00, kStrobeOutput, 37125, 0xEE00).Gate(0).SensorShutter(io1920sensor::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group01::itcmos02300kmb
