// ATR3CMOS08980KMB: the monochrome 2992 x 3000 sensor of 3.76 um pixels with a
// long-exposure trigger mode, cooled, on the later board of its series:
// ATR3CMOS08980KMA's camera with the series' mode tables and capability
// word, no sequencer, software trigger armed at the stored count, and a
// board that reads the columns mirrored from FPGA version 1281 on. Its mode
// tables are known only by their first two and last three rows, so it runs
// against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_2992_desc.h"
#include "models/core/sim_boards.h"
#include "models/group12/model_names.h"

namespace vantrel::group12::atr3cmos08980kmb {

// The crop from x + 4 at full resolution; row starts 17 (low noise) and 19,
// 11 and 13 binned; the sensor's black level; the line lowered after the
// board is armed again.
inline constexpr sensor2992::Desc kDesc = {
    {4, {17, 19, 11, 13}},      false, true, sensor2992::RearmOrder::kB, &sensor2992::kLaterTables,
    sensor2992::Series::kLater, true};

inline constexpr ResolutionRow kResolutions[] = {{2992, 3000, 40, 1, 1}, {1488, 1500, 60, 2, 1}, {992, 998, 180, 3, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS08980KMB", "atr3cmos08980kmb")
    .Usb3(0x141E, 0x141F, u"ATR3CMOS08980KMB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw14 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 |
           f::kHeat | f::kLowNoise | f::kLensPorts)
    .Speed(2, 2).Resolutions(kResolutions).Stills(3).Fan(1).PixelSize(3.76f).Mosaic(kMono).Tec(true, 61).Heat(4, 2)
    .BlackLevel(1).MaxGain(10000).Exposure(100, 3600000000, 10000)
    .Factory(Sensor2992Factory<kDesc>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{110, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS08980KMB and KPB: the same board of the later cooled series, monochrome and colour, the
    // TEC's drive to 61.
    SimProfile(0x141E, 0x141F).Endpoint(1).Chip(simchip::kBoard, 0xFF00, 0x1291).VersionWord(0xFE00, 1057)
        .Sensor(2992, 3000, true, 14).WideSamplesAt(0x0200).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .Timing(72000, 0x0700, 0x0500, 0x0600).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0x0100)
        .PauseHoldsFrames().Ticks(150000, 1057, 180000).Cooled(Cooling::kIoBoard).TecVoltageMax(61)
        .Bridge(kBridgePages).SensorShutter(0x0016, 2, {true, 0, 2}).SingleLinesWhile(0x0001, {0x41, 0x81, 0x88}),
};
// clang-format on

}  // namespace vantrel::group12::atr3cmos08980kmb
