// ATR3CMOS10290KPB (atr3cmos10290kpb): the 3704 x 2778 Sony sensor, cooled,
// with 14-bit samples; colour, 4.63 um pixels. The chip word 0x294A in
// board register 0xFFFF, no version read at the open: the first board
// revision's older window forms and packets; the sensor through the board's
// I2C master, its long lists as board pair lists, lines of its own. Its
// start's analogue list is known only in part: the camera runs against the
// simulator only. Description data; the camera is common/sensor_294a.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group18/atr3cmos10290kpb_sensor.h"
#include "models/group18/model_names.h"

namespace vantrel::group18::atr3cmos10290kpb {

namespace s294 = sensor294a;

inline constexpr Sensor294aDesc kSensor =
    Sensor10290kpb(2778, Rows(s294::kC8), Rows(s294::kC16), &s294::k2778UnversionedForm, &s294::k2160UnversionedForm);

inline constexpr ResolutionRow kResolutions[] = {
    {3704, 2778, 7, 1, 1}, {4096, 2160, 8, 1, 1}, {2048, 1080, 30, 2, 1}, {1360, 720, 60, 3, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS10290KPB", "atr3cmos10290kpb")
    .Usb3(0x11FF, 0x1200, u"ATR3CMOS10290KPB(USB2.0)")
    .Flags(kCooledRow14 | f::kTriggerSingle | f::kDdr | f::kCg).Speed(2, 2).Resolutions(kResolutions).Stills(4)
    .Fan(1).PixelSize(4.63f).Mosaic(kRGGB).Curve().ConversionGain(1).Tec(true, 61).TecTarget(200)
    .Colour(kColour10290kpb).MaxGain(16000).Exposure(100, 1000000000, 10000).Factory(Sensor294aFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{170, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS10290KPB's two catalogue classes (3704 x 2778 and 4128 x 2808): ATR3CMOS10290KPA's
    // board, chip 0x294A in 0xFFFF, its version word never read at the open, 12 bytes after each
    // frame.
    Sensor294aProfile(0x11FF, 0x1200, 0x0102, false).Trailer(12).Cooled(Cooling::kFirstBoard).SensorShutter(0x302C, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group18::atr3cmos10290kpb
