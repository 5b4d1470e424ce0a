// ITCMOS02300KMD: ITCMOS02300KMB's monochrome sensor (chip 0x249B, pair
// lists) on a board whose FPGA version word picks its clocks: from 0x0500
// on 50 MHz with the trailer's stamps at 100 MHz and a frame memory, before
// it 49.005 MHz, stamps at 102.094 MHz, no frame memory to lay out and the
// board's own real-time switch (up to 0x0500). The frame's rows travel in
// 1024-byte packets; the sample-width switch is the board's alone.
#pragma once

#include "device/sim_profile.h"
#include "models/common/itcmos02300kmb_desc.h"
#include "models/core/sim_boards.h"
#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos02300kmd {

inline constexpr Io1920Sensor kSensor = itcmos02300kmb_desc::kByVersionSensor;

inline constexpr ResolutionRow kResolutions[] = {{1920, 1200, 30, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS02300KMD", "itcmos02300kmd")
    .Usb3(0x12A7, 0x12A8, u"ITCMOS02300KMD(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kRaw12 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(5.86f).Mosaic(kMono).MaxGain(4800)
    .Exposure(42, 15000000, 2000).Factory(Io1920Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{180, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS02300KMD: chip 0x249B in 0xFFFF, version word 0x0600 (50 MHz), crop at 0xA200/0xA400; the
    // trailer's ticks at 100 MHz from version 0x0500 on, 102.094 MHz before.
    SonyBoardProfile(0x12A7, 0x12A8).Chip(simchip::kBoard, 0xFFFF, 0x249B).VersionWord(0xFEFF, 0x0600)
        .Sensor(1920, 1200, true, 12).Trailer(68).Crop(0xA200, 0xA400, 4).Timing(50000, 0x8000, 0x4000, 0x5000)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).Ticks(100000, 0x0500, 102094).SensorShutter(io1920sensor::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group10::itcmos02300kmd
