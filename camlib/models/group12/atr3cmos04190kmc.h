// ATR3CMOS04190KMC's catalogue entry; its description is
// common/atr3cmos04190kmc_desc.h.
#pragma once

#include "device/sim_profile.h"
#include "models/common/atr3cmos04190kmc_desc.h"
#include "models/common/cooled_2048_trained_desc.h"
#include "models/core/sim_boards.h"
#include "models/group12/model_names.h"

namespace vantrel::group12::atr3cmos04190kmc {

using namespace atr3cmos04190kmc_desc;

inline constexpr ResolutionRow kResolutions[] = {{2048, 2048, 44, 1, 1}, {1024, 1024, 44, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS04190KMC", "atr3cmos04190kmc")
    .Usb3(0x13C4, 0x13C5, u"ATR3CMOS04190KMC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw16 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 |
           f::kCgHdr | f::kHeat)
    .Speed(3, 3).Resolutions(kResolutions).Stills(2).Fan(4).IoLines(4).PixelSize(6.5f).Mosaic(kMono).Tec(true, 140)
    .Heat(4, 4).MaxGain(2100).Exposure(11, 3600000000, 10000).Factory(Cooled2048TrainedFactory<kBoard>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{10, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS04190KMC: chip 0x1200 in board register 0xFF00, the monochrome 2048 x 2048 sensor
    // behind the earlier board's bridge, register pairs to the board, the crop at 0xA200/0xA400 whose
    // rows the board bins 2 x 2 at resolution 1 (0x8200 = 1), the link trained through
    // 0x7000/0x7E00; I/O ticks at 50 MHz; the earlier board's TEC, fan and heater, the TEC's drive to 140.
    SonyBoardProfile(0x13C4, 0x13C5).Chip(simchip::kBoard, 0xFF00, 0x1200).VersionWord(0xFE00, 0x0500).Sensor(2048, 2048, true, 16).Trailer(68)
        .Crop(0xA200, 0xA400, 1).RowsBinnedByMode(0x8200, kBinnedAtMode1).LinkTraining(0x7000, 0x7E00)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).Cooled(Cooling::kEarlierIoBoard).TecVoltageMax(140),
};
// clang-format on

}  // namespace vantrel::group12::atr3cmos04190kmc
