// ATR3CMOS08980KPA: the colour 2992 x 3000 sensor of 3.76 um pixels, read in
// full, 2 x 2 and 3 x 3 binned, on the I/O-line board with frame memory,
// cooled, with a fan and a heater: ATR3CMOS08980KMA's camera with the
// colour board's demosaic, the colour sensor's window one column and row
// further and no black level of its own. Its read-out sets are known only
// by their first and last rows, so it runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_2992_desc.h"
#include "models/core/sim_boards.h"
#include "models/group09/model_names.h"

namespace vantrel::group09::atr3cmos08980kpa {

// The crop from x + 12 at full resolution; row starts 16 (low noise) and
// 18, 10 and 12 binned; the line lowered after the board is armed again.
inline constexpr sensor2992::Desc kDesc = {{12, {16, 18, 10, 12}}, true, false, sensor2992::RearmOrder::kB};

inline constexpr ResolutionRow kResolutions[] = {{2992, 3000, 40, 1, 1}, {1488, 1500, 60, 2, 1}, {992, 998, 180, 3, 1}};
inline constexpr ColourData kColour = {
    {555, 256, 443}, {1.752276, -0.591399, -0.160876, -0.317302, 1.927348, -0.610046, 0.156112, -0.847088, 1.690976}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS08980KPA", "atr3cmos08980kpa")
    .Usb3(0x1414, 0x1415, u"ATR3CMOS08980KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw14 | f::kFan |
           f::kTecOnOff | f::kIsp | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg |
           f::kRaw8 | f::kHeat | f::kLowNoise | f::kLensPorts)
    .Speed(2, 2).Resolutions(kResolutions).Stills(3).Fan(1).IoLines(4).PixelSize(3.76f).Mosaic(kRGGB).Curve()
    .Tec(true, 61).TecTarget(200).Heat(4, 2).Colour(kColour).MaxGain(10000).Exposure(100, 3600000000, 10000)
    .Factory(Sensor2992Factory<kDesc>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{160, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS08980KPA: the same board with the colour sensor.
    SimProfile(0x1414, 0x1415).Endpoint(1).Chip(simchip::kBoard, 0xFF00, 0x1291).VersionWord(0xFE00, 1057)
        .Sensor(2992, 3000, false, 14).WideSamplesAt(0x0200).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .Timing(72000, 0x0700, 0x0500, 0x0600).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0x0100)
        .PauseHoldsFrames().Ticks(150000, 1057, 180000).Cooled(Cooling::kIoBoard)
        .Bridge(kBridgePages).SensorShutter(0x0016, 2, {true, 0, 2}).SingleLinesWhile(0x0001, {0x41, 0x81, 0x84}),
};
// clang-format on

}  // namespace vantrel::group09::atr3cmos08980kpa
