// ITCMOS02300KPA: the colour 1920 x 1200 sensor of chip 0x174A (chip
// identifier in board register 0xFF00, then the FPGA version) on the I/O-line
// board that takes every list as bulk records and times lines, frames and
// exposure in its 50 MHz clock; frame memory, sequencer, the ISP set up at
// the start-up's end (demosaic 1). The sample-width switch reprograms the
// sensor's sample-width set with the stream going on. The description is
// common/itcmos02300kpa_desc.h.
#pragma once

#include "device/sim_profile.h"
#include "models/common/itcmos02300kpa_desc.h"
#include "models/core/sim_boards.h"
#include "models/group09/model_names.h"

namespace vantrel::group09::itcmos02300kpa {

using itcmos02300kpa_desc::kSensor;

inline constexpr ResolutionRow kResolutions[] = {{1920, 1200, 164, 1, 1}};
inline constexpr ColourData kColour = {
    {457, 256, 482}, {1.612665, -0.296923, -0.315742, -0.419163, 1.933209, -0.514046, 0.132316, -0.670960, 1.538644}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS02300KPA", "itcmos02300kpa")
    .Usb3(0x14EB, 0x14EC, u"ITCMOS02300KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(3).PixelSize(5.86f).Mosaic(kRGGB).Curve().Colour(kColour)
    .MaxGain(4800).Exposure(15, 15000000, 2000).Factory(Io1920Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{30, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS02300KPA: the colour sensor of chip 0x174A in board register 0xFF00, bulk records to the
    // board, crop at 0x0800/0x0900, line and frame lengths at 0x0700, 0x0500 and 0x0600 in 50 MHz
    // clocks; I/O ticks at 50 MHz, the trailer's at 103.33 MHz.
    SonyBoardProfile(0x14EB, 0x14EC).Chip(simchip::kBoard, 0xFF00, 0x174A).Sensor(1920, 1200, false, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).Timing(50000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).PauseHoldsFrames().Ticks(103330).SensorShutter(io1920sensor::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group09::itcmos02300kpa
