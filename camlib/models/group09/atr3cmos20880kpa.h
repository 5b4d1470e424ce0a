// ATR3CMOS20880KPA: the colour 5280 x 3954 sensor of 3.3 um pixels, read in
// full, a window of 3952 x 3952 or 2 x 2 and 3 x 3 and 9 x 9 binned, on the
// I/O-line board of one 50 MHz clock with frame memory, cooled, with a fan
// and a heater, as a description of the cooled 5280 line's family camera.
// Its readout lists are known only by their ends, so it runs against the
// simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/cooled_5280_desc.h"
#include "models/core/sim_boards.h"
#include "models/group09/model_names.h"

namespace vantrel::group09::atr3cmos20880kpa {

inline constexpr Cooled5280Desc kDesc = {true, true};

inline constexpr ResolutionRow kResolutions[] = {{5280, 3954, 5, 1, 1},
                                                 {3952, 3952, 5, 1, 1},
                                                 {2640, 1976, 15, 2, 1},
                                                 {1760, 1316, 30, 3, 1},
                                                 {576, 438, 215, 9, 1}};
inline constexpr ColourData kColour = {
    {455, 256, 464}, {1.827384, -0.596987, -0.230398, -0.394419, 1.951820, -0.557401, 0.122981, -0.703210, 1.580229}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS20880KPA", "atr3cmos20880kpa")
    .Usb3(0x1471, 0x1472, u"ATR3CMOS20880KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTecOnOff | f::kIsp | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg |
           f::kRaw8 | f::kPreciseFrameRate | f::kHeat | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(5).Fan(1).IoLines(4).PixelSize(3.3f).Mosaic(kRGGB).Curve()
    .ConversionGain(1).Tec(true, 61).Heat(4, 2).Colour(kColour).MaxGain(2000).Exposure(100, 3600000000, 10000)
    .Factory(Cooled5280Factory<kDesc>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{210, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS20880KPA: the same chip and sensor on the I/O-line unit of one 50 MHz clock (lines,
    // frames and I/O ticks), the pause holding the frames, the cooled I/O-line board's TEC, fan and
    // heater.
    SonyBoardProfile(0x1471, 0x1472).Chip(simchip::kBoard, 0xFF00, 0x269A).Versions(56, 0x0110)
        .Sensor(5280, 3954, false, 12).Trailer(68).BulkTarget(0x02BA).Gate(0x0100).Crop(0x0800, 0x0900, 4)
        .Timing(50000, 0x0700, 0x0500, 0x0600).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).PauseHoldsFrames()
        .Cooled(Cooling::kIoBoard).SensorShutter(0x0207, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group09::atr3cmos20880kpa
