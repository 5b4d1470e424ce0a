// ATR3CMOS16270KMC: the cooled monochrome camera of the 4640 x 3506 Sony
// sensor (chip 0x1200) whose 16-bit registers sit behind the board's
// bridge, without I/O lines. Its three readout modes are its resolutions:
// the whole frame, binned by 2 (2304 x 1750) and by 3 (1536 x 1160); only
// the whole frame at 8 bits takes a window. Lines in 54 MHz clocks
// (0x4200), the frame length in 0x4000/0x4100, the stream gated at 0x0A00
// with the sensor's one-frame program before each gate value, the readout
// path at 0x5200, and from board version 0x300 a 68-byte trailer with
// 118.8 MHz ticks (20 unread bytes below it). Description data and the
// entries; the camera is in atr3cmos16270kmc.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/core/model_entry.h"
#include "models/core/sim_boards.h"
#include "models/group15/model_names.h"

namespace vantrel::group15::atr3cmos16270kmc {

inline constexpr ResolutionRow kResolutions[] = {
    {4640, 3506, 19, 1, 1}, {2304, 1750, 30, 2, 1}, {1536, 1160, 40, 3, 1}};

ICam* NewAtr3cmos16270kmc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr uint64_t kFlags = f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature |
                                   f::kRaw12 | f::kFan | f::kTecOnOff | f::kTriggerSoftware | f::kTriggerSingle |
                                   f::kDdrAny | f::kDdr | f::kRaw8;
static_assert(kFlags == 0x832B24D9, "the product sheet's flags");

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS16270KMC", "atr3cmos16270kmc")
    .Usb3(0x12D4, 0x12D5, u"ATR3CMOS16270KMC(USB2.0)")
    .Flags(kFlags)
    .Speed(3, 3).Resolutions(kResolutions).Fan(1).IoLines(0).PixelSize(3.8f).Mosaic(kMono)
    .Tec(true, 61).TecTarget(200).MaxGain(2000).Exposure(150, 3600000000, 10000).FrameBytes(32849024)
    .Factory(NewAtr3cmos16270kmc);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{90, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS16270KMC: chip 0x1200 in board register 0xFFFF, the version word 0x0300 in 0xFEFF
    // (below it the frames end in 20 bytes instead of the 68-byte trailer, its ticks at 118.8 MHz),
    // the monochrome 4640 x 3506 sensor behind the bridge, the crop at 0xA200 (units of 4)/0xA400,
    // lines of 54 MHz clocks (0x4200, frame length 0x4000/0x4100); the TEC powered by 0x2700, its
    // target in 0x2600, the temperature at 0x6000.
    SonyBoardProfile(0x12D4, 0x12D5).Chip(simchip::kBoard, 0xFFFF, 0x1200).VersionWord(0xFEFF, 0x0300)
        .Sensor(4640, 3506, true, 12).Trailer(68).ShortTailBelow(0x300).Ticks(118800).Crop(0xA200, 0xA400, 4)
        .Timing(54000, 0x4200, 0x4000, 0x4100).Thermal(0x6000, 0x2700, 0x2600, true).SensorWordShutter(0x0057, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group15::atr3cmos16270kmc
