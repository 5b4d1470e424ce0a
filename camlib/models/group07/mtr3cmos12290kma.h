// MTR3CMOS12290KMA's catalogue entry; its description is common/mtr3cmos12290kma_desc.h.
#pragma once

#include "device/sim_profile.h"
#include "models/common/mtr3cmos12290kma_desc.h"
#include "models/core/sim_boards.h"
#include "models/group07/model_names.h"

namespace vantrel::group07::mtr3cmos12290kma {

using namespace mtr3cmos12290kma_desc;

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS12290KMA", "mtr3cmos12290kma")
    .Usb3(0x1201, 0x1202, u"MTR3CMOS12290KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kDdrAny |
           f::kRaw8 | f::kVariantAny)
    .Speed(2, 2).Resolutions(kResolutions).Stills(2).PixelSize(3.45f).Mosaic(kMono)
    .MaxGain(5000).Exposure(20, 15000000, 10000)
    .Factory(SonyFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{10, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS12290KMA: chip 0x250A in board register 0xFFFF, FPGA version word 0x0500 in 0xFEFF (60
    // bytes after each frame from 0x0500 to 0x0FFF, else 4), crop at 0xA200 (units of 4)/0xA400, lines
    // of 49.4 MHz.
    SonyBoardProfile(0x1201, 0x1202).Chip(simchip::kBoard, 0xFFFF, 0x250A).VersionWord(0xFEFF, 0x0500)
        .Sensor(4096, 3000, true, 12).TrailerByVersion(0x0500, 0x0FFF, 60, 4).Crop(0xA200, 0xA400, 4)
        .Timing(49400, 0x8000, 0x4000, 0x5000).SensorShutter(SonySimShutter(kSensor)),
};
// clang-format on

}  // namespace vantrel::group07::mtr3cmos12290kma
