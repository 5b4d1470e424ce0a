// MTR3CMOS25940KMA and MTR3CMOS25940KPA: the 6224 x 4168 sensor with a
// motorised lens, monochrome or colour, read in full, binned 2 or binned 3,
// on the board of the older register map (af_6224_board.h). The colour
// camera writes its readout programs and window one register at a time and
// sets up its on-board processor at every start. The readout programs are
// known only by their first rows: both run against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/af_6224_board.h"
#include "models/common/af_6224_sensor.h"
#include "models/core/catalogue_model.h"
#include "models/core/sim_boards.h"

namespace vantrel::group03::mtr3cmos25940 {

namespace f = modelflag;
using modelrows::Model;

using af6224sensor::kSensor;

inline constexpr Af6224Desc kKma = {&kSensor, false, AfIsp::kLeft, false, false};
inline constexpr Af6224Desc kKpa = {&kSensor, true, AfIsp::kSetUp, true, true};

inline constexpr ResolutionRow kResolutions[] = {
    {6224, 4168, 14, 1, 1}, {3104, 2084, 37, 2, 1}, {2064, 1386, 110, 3, 1}};

inline constexpr Model kEntryKma = Model(u"MTR3CMOS25940KMA", "mtr3cmos25940kma")
                                       .Usb3(0x1537, 0x1538, u"MTR3CMOS25940KMA(USB2.0)")
                                       .Flags(modelrows::kIoLineBoard | f::kMono | f::kUsb3 | f::kRaw16 |
                                              f::kAutoFocus | f::kCg | f::kPreciseFrameRate)
                                       .Speed(9, 9)
                                       .Resolutions(kResolutions)
                                       .Stills(3)
                                       .IoLines(4)
                                       .PixelSize(3.76f)
                                       .Mosaic(modelrows::kMono)
                                       .ConversionGain(1)
                                       .MaxGain(10000)
                                       .Exposure(150, 15000000, 10000)
                                       .Factory(Af6224Factory<kKma>)
                                       .SimulatorOnly();
inline constexpr Model kEntryKpa =
    Model(u"MTR3CMOS25940KPA", "mtr3cmos25940kpa")
        .Usb3(0x152B, 0x152C, u"MTR3CMOS25940KPA(USB2.0)")
        .SecondIds(0x153F, 0x1540)
        .Flags(modelrows::kIoLineBoard | f::kUsb3 | f::kRaw16 | f::kIsp | f::kAutoFocus | f::kCg | f::kPreciseFrameRate)
        .Speed(9, 9)
        .Resolutions(kResolutions)
        .Stills(3)
        .IoLines(4)
        .PixelSize(3.76f)
        .Mosaic(modelrows::kGBRG)
        .Curve()
        .ConversionGain(1)
        .Colour({{544, 256, 426},
                 {1.520098, -0.381791, -0.138307, -0.195978, 1.67181, -0.475831, 0.074224, -0.532917, 1.458693}})
        .MaxGain(10000)
        .Exposure(150, 15000000, 10000)
        .Factory(Af6224Factory<kKpa>)
        .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{280, kEntryKma}, {300, kEntryKpa}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS25940KMA: chip 0x1291 in board register 0xFFFF, version byte 56, a monochrome
    // 6224 x 4168 sensor behind the bridge, register pairs to the board, crop at 0xA200 (units of
    // 4)/0xA400, 72 MHz lines (line 0x8000, frame 0x4000/0x5000) and I/O ticks; the 84-byte trailer
    // with the lens's focus value and luminance.
    SonyBoardProfile(0x1537, 0x1538).Chip(simchip::kBoard, 0xFFFF, 0x1291).Versions(56, 0).Sensor(6224, 4168, true, 12)
        .Crop(0xA200, 0xA400, 4).Timing(72000, 0x8000, 0x4000, 0x5000)
        .IoUnit(0xEC00, kStrobeOutput, 72000, 0xEE00).Gate(0).Focus(0x2540BE400ull, 1800)
        .SensorShutter(0x0018, 2, {true, 0, 2}).SingleLinesWhile(0x0001, {0x05}),
    // MTR3CMOS25940KPA: the colour twin, under both pairs of product identifiers.
    SonyBoardProfile(0x152B, 0x152C).Chip(simchip::kBoard, 0xFFFF, 0x1291).Versions(56, 0).Sensor(6224, 4168, false, 12)
        .Crop(0xA200, 0xA400, 4).Timing(72000, 0x8000, 0x4000, 0x5000)
        .IoUnit(0xEC00, kStrobeOutput, 72000, 0xEE00).Gate(0).Focus(0x12A05F200ull, 2100)
        .SensorShutter(0x0018, 2, {true, 0, 2}).SingleLinesWhile(0x0001, {0x05}),
    SonyBoardProfile(0x153F, 0x1540).Chip(simchip::kBoard, 0xFFFF, 0x1291).Versions(56, 0).Sensor(6224, 4168, false, 12)
        .Crop(0xA200, 0xA400, 4).Timing(72000, 0x8000, 0x4000, 0x5000)
        .IoUnit(0xEC00, kStrobeOutput, 72000, 0xEE00).Gate(0).Focus(0x12A05F200ull, 2100)
        .SensorShutter(0x0018, 2, {true, 0, 2}).SingleLinesWhile(0x0001, {0x05}),
};
// clang-format on

}  // namespace vantrel::group03::mtr3cmos25940
