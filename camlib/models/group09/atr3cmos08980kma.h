// ATR3CMOS08980KMA: the monochrome 2992 x 3000 sensor of 3.76 um pixels, read
// in full, 2 x 2 and 3 x 3 binned, on the I/O-line board with frame memory,
// cooled, with a fan and a heater, as a description of that sensor's family
// camera. Its read-out sets are known only by their first and last rows, so
// it runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_2992_desc.h"
#include "models/core/sim_boards.h"
#include "models/group09/model_names.h"

namespace vantrel::group09::atr3cmos08980kma {

// The crop from x + 4 at full resolution; row starts 17 (low noise) and 19,
// 11 and 13 binned; the sensor's black level; the line lowered before the
// board is armed again.
inline constexpr sensor2992::Desc kDesc = {{4, {17, 19, 11, 13}}, false, true, sensor2992::RearmOrder::kA};

inline constexpr ResolutionRow kResolutions[] = {{2992, 3000, 40, 1, 1}, {1488, 1500, 60, 2, 1}, {992, 998, 180, 3, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS08980KMA", "atr3cmos08980kma")
    .Usb3(0x1416, 0x1417, u"ATR3CMOS08980KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw14 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kTriggerExternal | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg |
           f::kRaw8 | f::kHeat | f::kLowNoise | f::kLensPorts)
    .Speed(2, 2).Resolutions(kResolutions).Stills(3).Fan(1).IoLines(4).PixelSize(3.76f).Mosaic(kMono).Tec(true, 61)
    .TecTarget(200).Heat(4, 2).BlackLevel(1).MaxGain(10000).Exposure(100, 3600000000, 10000)
    .Factory(Sensor2992Factory<kDesc>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{150, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS08980KMA: chip 0x1291 in board register 0xFF00, the FPGA version word 1057 in 0xFE00
    // (the trailer's ticks at 150 MHz from it on, 180 MHz before), the monochrome 2992 x 3000 sensor
    // behind the bridge, bulk records to the board, the crop at 0x0800 (units of 4)/0x0900, 16-bit
    // samples while 0x0200 = 1, lines of 72 MHz (0x0700, frame 0x0500/0x0600), I/O ticks at 50 MHz,
    // the board's run switch 0x0100 as the gate, the pause holding the frames, the cooled I/O-line
    // board's TEC, fan and heater.
    SimProfile(0x1416, 0x1417).Endpoint(1).Chip(simchip::kBoard, 0xFF00, 0x1291).VersionWord(0xFE00, 1057)
        .Sensor(2992, 3000, true, 14).WideSamplesAt(0x0200).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .Timing(72000, 0x0700, 0x0500, 0x0600).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0x0100)
        .PauseHoldsFrames().Ticks(150000, 1057, 180000).Cooled(Cooling::kIoBoard)
        .Bridge(kBridgePages).SensorShutter(0x0016, 2, {true, 0, 2}).SingleLinesWhile(0x0001, {0x41, 0x81, 0x84}),
};
// clang-format on

}  // namespace vantrel::group09::atr3cmos08980kma
