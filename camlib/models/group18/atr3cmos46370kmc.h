// ATR3CMOS46370KMC (atr3cmos46370kmc): the 8256 x 5616 Sony sensor (chip
// 0x492A), cooled, with a heater; monochrome, 2.315 um pixels; full, 2 x 2
// binned and two crops the board cuts. It runs on two board generations,
// told apart by the FPGA version word (1024 and later: lines of 48 MHz,
// else of 20 MHz). Its readout lists are known only in part: the camera
// runs against the simulator only. The camera: atr3cmos46370kmc.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/common/sensor_8256_desc.h"
#include "models/core/sim_boards.h"
#include "models/group18/model_names.h"

namespace vantrel {
ICam* CreateAtr3cmos46370kmc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
}  // namespace vantrel

namespace vantrel::group18::atr3cmos46370kmc {

inline constexpr ResolutionRow kResolutions[] = {
    {8256, 5616, 8, 1, 1}, {4128, 2808, 30, 2, 1}, {2048, 1080, 30, 4, 1}, {1360, 720, 30, 6, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS46370KMC", "atr3cmos46370kmc")
    .Usb3(0x12AB, 0x12AC, u"ATR3CMOS46370KMC(USB2.0)")
    .Flags(kCooledRow | f::kMono | f::kDdr | f::kCg | f::kHeat).Speed(2, 2).Resolutions(kResolutions).Fan(1)
    .PixelSize(2.315f).Mosaic(kMono).ConversionGain(1).Tec(true, 61).Heat(4, 4).MaxGain(4000)
    .Exposure(100, 1000000000, 10000).Factory(CreateAtr3cmos46370kmc).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{300, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS46370KMC: chip 0x492A in board register 0xFFFF, the version word 1024 in 0xFEFF (the
    // later board generation; tests set others), the monochrome 8256 x 5616 12-bit sensor over the
    // board's I2C master, the crop at 0xA200 (units of 4)/0xA400, the 68-byte trailer; lines of
    // 48 MHz in 0x8000 and the frame in 0x4000/0x5000 behind the gate 0x0A00; the first cooled
    // board's cooler and heater.
    SonyBoardProfile(0x12AB, 0x12AC).Chip(simchip::kBoard, 0xFFFF, vantrel::sensor8256::kChipId)
        .VersionWord(0xFEFF, 0x0400).Sensor(8256, 5616, true, 12).WideSamplesAt(0x0200).Trailer(68)
        .Crop(0xA200, 0xA400, 4).Timing(48000, 0x8000, 0x4000, 0x5000).Cooled(Cooling::kFirstBoard)
        .SensorShutter({0x302C, 2, {true, 0}, true}),
};
// clang-format on

}  // namespace vantrel::group18::atr3cmos46370kmc
