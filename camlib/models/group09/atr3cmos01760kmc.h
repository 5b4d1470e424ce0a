// ATR3CMOS01760KMC: the monochrome 1600 x 1100 sensor of 9 um pixels (chip
// 0x432A) on the cooled I/O-line board of one 50 MHz clock, with frame
// memory, a fan and a window heater, as a description of that board's
// family camera. The sensor maker's settings are known only by their
// count, so it runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/cooled_432a_desc.h"
#include "models/core/sim_boards.h"
#include "models/group09/model_names.h"

namespace vantrel::group09::atr3cmos01760kmc {

// The sensor maker's 164 settings over pages 0x02 to 0x19, then 5 ms.
inline constexpr RegRow kSetUp[] = {Unknown(164), Pause(5)};

inline constexpr cooled432a::Desc kDesc = cooled432a::Board50(Rows(kSetUp));

inline constexpr ResolutionRow kResolutions[] = {{1600, 1100, 98, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS01760KMC", "atr3cmos01760kmc")
    .Usb3(0x14EF, 0x14F0, u"ATR3CMOS01760KMC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 |
           f::kVariantAny | f::kPreciseFrameRate | f::kHeat | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Fan(1).IoLines(4).PixelSize(9.0f).Mosaic(kMono).ConversionGain(1)
    .Tec(true, 61).TecTarget(200).Heat(4, 2).MaxGain(25000).Exposure(6, 3600000000, 2000)
    .Factory(Cooled432aFactory<kDesc>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{90, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS01760KMC and ATR3CMOS01760KPC: chip 0x432A in board register 0xFF00, the version byte 56 and
    // word 0x0100 in 0xFE00, the 1600 x 1100 sensor behind the bridge, bulk records to the board, the crop at
    // 0x0800 (units of 4)/0x0900, 68-byte trailer, the board's run switch 0x0100 as the gate, lines of 50 MHz
    // (0x0700, frame 0x0500/0x0600), I/O ticks at 50 MHz, the pause holding the frames, the cooled I/O-line
    // board's TEC, fan and heater.
    SonyBoardProfile(0x14EF, 0x14F0).Chip(simchip::kBoard, 0xFF00, 0x432A).Versions(56, 0x0100).Sensor(1600, 1100, true, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).Timing(50000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0x0100).PauseHoldsFrames().Cooled(Cooling::kIoBoard)
        .SensorShutter(0x0440, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group09::atr3cmos01760kmc
