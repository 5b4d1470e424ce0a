// E3CMOS10300KPA: the colour 3704 x 2778 sensor of chip 0x294A (4.63 um
// pixels) with a fan and frame memory, read in 3704 x 2778 and 4096 x 2160
// (windowed by the sensor) and binned by 2 and 3 (cropped by the board).
// The sensor times itself; the board crops, packs and forwards. It runs on
// the line's first-board camera (common/sensor_294a.cpp) on the uncooled
// board: no set-up word, a reset that stops at its first failing row, 300
// ms to settle on USB 3. Description data and the entry.
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group14/fan_294a_boards.h"
#include "models/group14/model_names.h"

namespace vantrel::group14::e3cmos10300kpa {

namespace s294 = sensor294a;

inline constexpr DeviceIo kIo = DeviceIoFor(0x11C6);

inline constexpr Sensor294aFanBoard kFanBoard = {false, ProgramEnd::kQuiet, 300, 736};

// The cooled camera's 3704 x 2778 and 4096 x 2160 forms of the board that
// reports no version.
inline constexpr Sensor294aDesc kSensor = Fan294a(kIo, 2778, Rows(s294::kC8), Rows(s294::kC16),
                                                  &s294::k2778UnversionedForm, &s294::k2160UnversionedForm, &kFanBoard);

inline constexpr ResolutionRow kResolutions[] = {
    {3704, 2778, 33, 1, 1}, {4096, 2160, 38, 1, 1}, {2048, 1080, 65, 2, 1}, {1360, 720, 96, 3, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS10300KPA", "e3cmos10300kpa")
    .Usb3(kIo.pid[0], kIo.pid[1], u"E3CMOS10300KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kSt4 | f::kTemperature | f::kRaw14 | f::kFan |
           f::kTriggerSoftware | f::kTriggerSingle | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Stills(4).Fan(1).PixelSize(4.63f).Mosaic(kRGGB).ConversionGain(1)
    .Colour(kNeutral).MaxGain(16000).Exposure(100, 1000000000, 10000).Factory(Sensor294aFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{70, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS10300KPA and E3CMOS11590KPA: the 0x294A sensor's first board without a cooler, its
    // version word (0x0102) read only on request, 12 bytes after each frame.
    Sensor294aProfile(kIo.pid[0], kIo.pid[1], 0x0102,
               false).Trailer(kIo.extraBytes).SensorShutter(0x302C, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group14::e3cmos10300kpa
