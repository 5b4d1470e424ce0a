// ITCMOS02300KPC: ITCMOS02300KMC's board with the colour sensor: the board's
// sample width at 2 before the set-up and set again in the run rows, the
// frame memory told the whole frame in units of 64, the ISP set up at the
// start-up's end (demosaic 1), no black level, and a sample-width switch
// that releases one frame of a trigger-mode stream at the new width. The
// description is common/itcmos02300kpc_desc.h.
#pragma once

#include "device/sim_profile.h"
#include "models/common/itcmos02300kpc_desc.h"
#include "models/core/sim_boards.h"
#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos02300kpc {

using itcmos02300kpc_desc::kSensor;

inline constexpr ResolutionRow kResolutions[] = {{1920, 1200, 164, 1, 1}};
inline constexpr ColourData kColour = {
    {457, 256, 482}, {1.612665, -0.296923, -0.315742, -0.419163, 1.933209, -0.514046, 0.132316, -0.670960, 1.538644}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS02300KPC", "itcmos02300kpc")
    .Usb3(0x12A1, 0x12A2, u"ITCMOS02300KPC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(5.86f).Mosaic(kRGGB).Curve().Colour(kColour)
    .MaxGain(4800).Exposure(15, 15000000, 2000).Factory(Io1920Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{190, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS02300KMC and ITCMOS02300KPC: ITCMOS02300KMA's board (chip 0x174A in 0xFFFF, crop at
    // 0xA200/0xA400, 50 MHz lines) without the sensor's reduction; the trailer's ticks at 103.33 MHz.
    SonyBoardProfile(0x12A1, 0x12A2).Chip(simchip::kBoard, 0xFFFF, 0x174A).Sensor(1920, 1200, false, 12).Trailer(68)
        .Crop(0xA200, 0xA400, 4).Timing(50000, 0x8000, 0x4000, 0x5000)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).Ticks(103330).SensorShutter(io1920sensor::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group10::itcmos02300kpc
