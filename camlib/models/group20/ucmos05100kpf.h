// UCMOS05100KPF (ucmos05100kpf): the 2592 x 1944 CMOS sensor on USB 2.0 with
// a window in hardware, binned or skipped at 2:1 and 4:1; colour, 2.2 um
// pixels. The sensor's 8-bit registers hold its window, read mode and line
// part; its PLL is programmed by speed. The model is its description,
// kSensor, which the generic CMOS camera runs
// (common/sensor_5100_usb2_camera.cpp: the speed programs the sensor's PLL, the exposure's line is twice the mode's
// blanking plus the window's width, the bin/skip mode changes the read mode
// and blanking at once). Its PLL follows the speed alone, and its windows and
// whole frames add the line's fixed part, 48 in register 0x06.
#pragma once

#include "device/sim_profile.h"
#include "models/cmos/sensor_5100_usb2_camera.h"
#include "models/core/sim_boards.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::ucmos05100kpf {

using sensor5100usb2::Pll;

// The PLL's multiplier and divider by speed 0 to 6, the same at every
// resolution; the clock 12 x M / P MHz is 24, 30, 32, 36, 40, 42 and 48.
inline constexpr Pll kPll[7] = {{24, 12}, {20, 8}, {24, 9}, {24, 8}, {20, 6}, {28, 8}, {16, 4}};
inline constexpr Pll kPlls[7][3] = {
    {kPll[0], kPll[0], kPll[0]}, {kPll[1], kPll[1], kPll[1]}, {kPll[2], kPll[2], kPll[2]}, {kPll[3], kPll[3], kPll[3]},
    {kPll[4], kPll[4], kPll[4]}, {kPll[5], kPll[5], kPll[5]}, {kPll[6], kPll[6], kPll[6]}};

// The line's fixed part.
inline constexpr RegRow kLineFixed = {0x06, 48};

inline constexpr Sensor5100Usb2 kSensor = {
    {},        Rows(sensor5100usb2::kStart), {100, 141, 142, 100}, false, 0, nullptr, kPlls, sensor5100usb2::kModes,
    kLineFixed};

inline constexpr ResolutionRow kResolutions[] = {{2592, 1944, 7, 1, 1}, {1280, 960, 20, 2, 1}, {640, 480, 56, 4, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS05100KPF", "ucmos05100kpf")
    .Usb(0xF510)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kBinSkip | f::kDdrAny | f::kRaw8).Speed(6, 6).Resolutions(kResolutions)
    .Stills(3).PixelSize(2.2f).DefaultResolution(1).Mosaic(kGBRG).Curve().Skipping().Colour(kColour04900kpa)
    .MaxGain(300).Exposure(294, 2000000, 70000).Factory(Sensor5100Usb2Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{450, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS05100KPF: the CMOS board with the colour 2592 x 1944 8-bit sensor, its window in the
    // sensor's columns (4) and rows (3) less one, 1, 2 or 4 a pixel by its read mode (0x22).
    CmosBoardProfile(0xF510).Sensor(2592, 1944, false, 8).WindowCounts(4, 3, 0x22)
        .PllLines(sensor5100usb2::kLinesHigh, sensor5100usb2::kLines, sensor5100usb2::kBlanking, 0x11, 0x12,
                  sensor5100usb2::kReferenceMHz * 1000),
};
// clang-format on

}  // namespace vantrel::group20::ucmos05100kpf
