// ITCMOS02300KMC: the monochrome 1920 x 1200 sensor of 5.86 um pixels and
// chip 0x174A on the I/O-line board of pair lists with frame memory,
// sequencer and a black level. The description is
// common/itcmos02300kmc_desc.h.
#pragma once

#include "device/sim_profile.h"
#include "models/common/itcmos02300kmc_desc.h"
#include "models/core/sim_boards.h"
#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos02300kmc {

using itcmos02300kmc_desc::kSensor;

inline constexpr ResolutionRow kResolutions[] = {{1920, 1200, 164, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS02300KMC", "itcmos02300kmc")
    .Usb3(0x12A3, 0x12A4, u"ITCMOS02300KMC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kRaw12 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny |
           f::kPreciseFrameRate | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(5.86f).Mosaic(kMono).ZeroOffset().BlackLevel(1)
    .MaxGain(4800).Exposure(15, 15000000, 2000).Factory(Io1920Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{170, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS02300KMC and ITCMOS02300KPC: ITCMOS02300KMA's board (chip 0x174A in 0xFFFF, crop at
    // 0xA200/0xA400, 50 MHz lines) without the sensor's reduction; the trailer's ticks at 103.33 MHz.
    SonyBoardProfile(0x12A3, 0x12A4).Chip(simchip::kBoard, 0xFFFF, 0x174A).Sensor(1920, 1200, true, 12).Trailer(68)
        .Crop(0xA200, 0xA400, 4).Timing(50000, 0x8000, 0x4000, 0x5000)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).Ticks(103330).SensorShutter(io1920sensor::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group10::itcmos02300kmc
