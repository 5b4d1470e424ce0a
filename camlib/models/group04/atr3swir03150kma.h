// ATR3SWIR03150KMA: the cooled short-wave-infrared camera of the 2048 x 1536
// Sony sensor (1024 x 768 binned) on the cooled board that takes pair
// lists, with up to eight regions a frame. Its set-up table is known only
// in part: the camera runs against the simulator only. Description data
// only.
#pragma once

#include "device/catalogue.h"
#include "device/sim_profile.h"
#include "models/common/swir_sony_sensor.h"
#include "models/group04/model_names.h"

namespace vantrel::group04::atr3swir03150kma {

inline constexpr Model kEntry = Model(u"ATR3SWIR03150KMA", "atr3swir03150kma")
                                    .Usb3(0x155E, 0x155F, u"ATR3SWIR03150KMA(USB2.0)")
                                    .Flags(kCooledBoard | f::kRaw12 | f::kTriggerExternal | f::kBlackLevel | f::kCg |
                                           f::kVariantAny | f::kPreciseFrameRate)
                                    .Speed(9, 9)
                                    .Resolutions(kRes2048x1536at93)
                                    .Fan(1)
                                    .IoLines(4)
                                    .PixelSize(3.45f)
                                    .Mosaic(kMono)
                                    .Tec(true, 96)
                                    .TecTarget(50)
                                    .BlackLevel(6)
                                    .Regions(8)
                                    .MaxGain(1500)
                                    .Exposure(15, 60000000, 10000)
                                    .Factory(SwirSonyFactory<swirsony::kCooledBoard>)
                                    .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{280, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS47190KMA: chip 0x992A in board register 0xFFFF, the version byte and the word in
    // 0xFEFF, nine 2560 x 2048 sensors of type 992 behind the bridge as one 7680 x 6144 picture
    // (3840 x 3072 while 0x0400 = 1) sent tile by tile, the sensors 0x1F02 selects written, their
    // types read by the index in 0x1F01 from 0x1415/0x1416; samples named in bits in 0x0200, frames
    // in HDR pairs while 0x1F40 = 1, the links trained by 0x1F30 and reported in 0x1A00, lines of
    // 74.25 MHz in the sensors' own registers, bulk records to the board, I/O ticks at 50 MHz, frames
    // from 0xEE00 = 1 on, triggers fired at the dates written from 0x1F70 on.
    SwirSonyProfile<kEntry, vantrel::swirsony::kCooledBoard>(),
};
// clang-format on

}  // namespace vantrel::group04::atr3swir03150kma
