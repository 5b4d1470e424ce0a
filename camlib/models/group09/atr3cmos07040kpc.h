// ATR3CMOS07040KPC: the colour 3200 x 2200 sensor of ATR3CMOS07040KMD's
// board, its rows cropped one higher and the board's processor set up at
// the start. The sensor's set-up is known only by its length and ends, so
// the camera runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/board74.h"
#include "models/common/cooled_428a_long.h"
#include "models/core/sim_boards.h"
#include "models/group09/model_names.h"

namespace vantrel::group09::atr3cmos07040kpc {

inline constexpr IoBoard74Desc kBoard = cooled428along::Colour(cooled428along::kMono);

inline constexpr ResolutionRow kResolutions[] = {{3200, 2200, 51, 1, 1}, {1600, 1100, 133, 2, 1}};
inline constexpr ColourData kColour = {
    {457, 256, 482}, {1.612665, -0.296923, -0.315742, -0.419163, 1.933209, -0.514046, 0.132316, -0.670960, 1.538644}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS07040KPC", "atr3cmos07040kpc")
    .Usb3(0x130C, 0x130D, u"ATR3CMOS07040KPC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTecOnOff | f::kIsp | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 |
           f::kVariantAny | f::kPreciseFrameRate | f::kHeat | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(2).Fan(1).IoLines(4).PixelSize(4.5f).Mosaic(kRGGB).Curve()
    .Tec(true, 61).TecTarget(200).Heat(4, 2).Colour(kColour).MaxGain(25000).Exposure(6, 3600000000, 2000)
    .Factory(Cooled428aLongFactory<kBoard>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{140, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS07040KMD and ATR3CMOS07040KPC: the 0x428A sensor on the cooled 74.25 MHz I/O-line board
    // (the board's version byte 56 and FPGA version 1040), with fan, heater and the TEC's drive.
    SonyBoardProfile(0x130C, 0x130D).Chip(simchip::kBoard, 0xFF00, 0x428A).Versions(56, 1040).Sensor(3200, 2200, false, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board7425::kClockMHz)).Cooled(Cooling::kIoBoard)
        .SensorShutter(board74::sensor::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group09::atr3cmos07040kpc
