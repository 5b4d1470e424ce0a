// ATR3CMOS01760KPC: the colour 1600 x 1100 sensor of 9 um pixels (chip
// 0x432A) on the cooled I/O-line board of one 50 MHz clock, as
// ATR3CMOS01760KMC with the board's ISP set up (Bayer code 4, demosaic 2)
// at the end of each start-up. Simulator only, as the monochrome camera.
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group09/atr3cmos01760kmc.h"
#include "models/group09/model_names.h"

namespace vantrel::group09::atr3cmos01760kpc {

inline constexpr cooled432a::Desc kDesc = [] {
  cooled432a::Desc d = atr3cmos01760kmc::kDesc;
  d.colour = true;
  d.bayer = 4;
  d.demosaic = 2;
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {{1600, 1100, 98, 1, 1}};
inline constexpr ColourData kColour = {
    {468, 256, 466}, {1.642039, -0.541390, -0.100649, -0.300427, 1.743467, -0.443041, 0.212152, -0.895449, 1.683297}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS01760KPC", "atr3cmos01760kpc")
    .Usb3(0x14ED, 0x14EE, u"ATR3CMOS01760KPC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTecOnOff | f::kIsp | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg |
           f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate | f::kHeat | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Fan(1).IoLines(4).PixelSize(9.0f).Mosaic(kRGGB).Curve().ConversionGain(1)
    .Tec(true, 61).TecTarget(200).Heat(4, 2).Colour(kColour).MaxGain(25000).Exposure(6, 3600000000, 2000)
    .Factory(Cooled432aFactory<kDesc>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{100, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS01760KMC and ATR3CMOS01760KPC: chip 0x432A in board register 0xFF00, the version byte 56 and
    // word 0x0100 in 0xFE00, the 1600 x 1100 sensor behind the bridge, bulk records to the board, the crop at
    // 0x0800 (units of 4)/0x0900, 68-byte trailer, the board's run switch 0x0100 as the gate, lines of 50 MHz
    // (0x0700, frame 0x0500/0x0600), I/O ticks at 50 MHz, the pause holding the frames, the cooled I/O-line
    // board's TEC, fan and heater.
    SonyBoardProfile(0x14ED, 0x14EE).Chip(simchip::kBoard, 0xFF00, 0x432A).Versions(56, 0x0100).Sensor(1600, 1100, false, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).Timing(50000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0x0100).PauseHoldsFrames().Cooled(Cooling::kIoBoard)
        .SensorShutter(0x0440, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group09::atr3cmos01760kpc
