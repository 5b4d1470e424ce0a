// ATR3CMOS25940KPA: the colour 6224 x 4168 sensor of 3.76 um pixels, read
// in full, 2 x 2 and 3 x 3 binned, on the I/O-line board with frame memory,
// cooled, with a fan and a heater, a long-exposure trigger from 5 s and
// low-noise read-out sets, as a description of that sensor's family camera.
// Its read-out sets are known only by their telling rows, so it runs
// against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/cooled_6224_ddr_desc.h"
#include "models/core/sim_boards.h"
#include "models/group09/model_names.h"

namespace vantrel::group09::atr3cmos25940kpa {

// The crop's first row 42 with low noise, 44 without, 22 binned; the
// board's demosaic and a fixed black level; no priming.
inline constexpr Cooled6224DdrDesc kDesc = {{42, 44, 22}, true, false};

inline constexpr ResolutionRow kResolutions[] = {
    {6224, 4168, 14, 1, 1}, {3104, 2084, 37, 2, 1}, {2064, 1386, 110, 3, 1}};
inline constexpr ColourData kColour = {
    {544, 256, 426}, {1.520098, -0.381791, -0.138307, -0.195978, 1.671810, -0.475831, 0.074224, -0.532917, 1.458693}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS25940KPA", "atr3cmos25940kpa")
    .Usb3(0x1410, 0x1411, u"ATR3CMOS25940KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw16 | f::kFan |
           f::kTecOnOff | f::kIsp | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg |
           f::kRaw8 | f::kPreciseFrameRate | f::kHeat | f::kLowNoise | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(3).Fan(1).IoLines(4).PixelSize(3.76f).Mosaic(kRGGB).Curve()
    .ConversionGain(1).Tec(true, 61).TecTarget(200).Heat(4, 2).Colour(kColour).MaxGain(10000)
    .Exposure(100, 3600000000, 10000).Factory(Cooled6224DdrFactory<kDesc>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{230, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS25940KPA: the same board with the colour sensor.
    SimProfile(0x1410, 0x1411).Endpoint(1).Chip(simchip::kBoard, 0xFF00, 0x1291).VersionWord(0xFE00, 1030)
        .Sensor(6224, 4168, false, 16).WideSamplesAt(0x0200).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .Timing(72000, 0x0700, 0x0500, 0x0600).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0x0100)
        .PauseHoldsFrames().Ticks(180000).Cooled(Cooling::kIoBoard)
        .Bridge(kBridgePages).SensorShutter(0x0018, 2, {true, 0, 2}).SingleLinesWhile(0x0001, {0x01, 0x05}),
};
// clang-format on

}  // namespace vantrel::group09::atr3cmos25940kpa
