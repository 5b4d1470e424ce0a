// ATR3CMOS00390KMB (atr3cmos00390kmb): the 720 x 540 Sony CMOS sensor, cooled;
// monochrome, 6.9 um pixels. On the short-wave-infrared cameras' first
// cooled board (chip 0x287A here): the sensor behind the bridge, lines of
// the logic's 50 MHz count with a 32-bit frame, the frame memory, the TEC,
// fan and target behind the power switch 0x4000; the camera is in
// atr3cmos00390kmb.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/boards/swir_sony_board.h"
#include "models/core/sim_boards.h"
#include "models/group19/model_names.h"

namespace vantrel::group19::atr3cmos00390kmb {

ICam* NewAtr3cmos00390kmb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{720, 540, 523, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS00390KMB", "atr3cmos00390kmb")
    .Usb3(0x1365, 0x1366, u"ATR3CMOS00390KMB(USB2.0)")
    .Flags(kSmallCooledRow | f::kTriggerSingle | f::kBlackLevel).Speed(2, 2).Resolutions(kResolutions).Fan(1)
    .PixelSize(6.9f).Mosaic(kMono).Tec(true, 53).TecTarget(200).BlackLevel(1).MaxGain(5000)
    .Exposure(15, 3600000000, 10000).Factory(NewAtr3cmos00390kmb);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{70, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS00390KMB: the short-wave-infrared cameras' first cooled board carrying the 720 x 540
    // monochrome sensor: chip 0x287A in 0xFFFF, the version word 0x0100 in 0xFEFF, the crop at
    // 0xA200 (units of 4)/0xA400, the 68-byte trailer counting 74.25 MHz, lines of the 50 MHz count
    // in 0xAA00 and the frame in 0xAE00/0xAC00; its cooler: the thermometer echoed at 0x8800, the
    // TEC behind the switch 0x4000 with its target at 0x4600, the fan run at 0xD200 and stopped at
    // 0xE000, the drive read at 0x8200.
    SonyBoardProfile(0x1365, 0x1366).Chip(simchip::kBoard, 0xFFFF, 0x287A).VersionWord(0xFEFF, 0x0100)
        .Sensor(720, 540, true, 12).Trailer(68).Ticks(74250).Crop(0xA200, 0xA400, 4)
        .Timing(50000, 0xAA00, 0xAE00, 0xAC00)
        .Thermal(swirsony::cooled::kTemperatureEcho, swirsony::cooled::kPower, swirsony::cooled::kTecTarget, false,
                 swirsony::cooled::kTecVoltage)
        .FanAndHeater(swirsony::cooled::kFanOn, swirsony::cooled::kFanOff, 0, 0, 0),
};
// clang-format on

}  // namespace vantrel::group19::atr3cmos00390kmb
