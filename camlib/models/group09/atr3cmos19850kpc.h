// ATR3CMOS19850KPC: the colour 5440 x 3648 sensor of 2.4 um pixels, read in
// full, 2 x 2 and 3 x 3 binned, on the I/O-line board with frame memory,
// cooled, with a fan and a window heater. Description data; the camera is
// common/cooled_5440_io.cpp on its later board.
#pragma once

#include "device/sim_profile.h"
#include "models/common/cooled_5440_io.h"
#include "models/common/sensor_5440.h"
#include "models/core/sim_boards.h"
#include "models/group09/atr3cmos19850kmc.h"
#include "models/group09/model_names.h"

namespace vantrel::group09::atr3cmos19850kpc {

inline constexpr ResolutionRow kResolutions[] = {
    {5440, 3648, 15, 1, 1}, {2736, 1824, 50, 2, 1}, {1824, 1216, 61, 3, 1}};
inline constexpr ColourData kColour = {
    {502, 256, 436}, {1.376664, -0.300068, -0.076595, -0.193335, 1.282028, -0.088693, 0.068079, -0.578624, 1.510545}};

// The monochrome model's lists; its window one line higher.
inline constexpr Cooled5440IoDesc kDescription = {
    atr3cmos19850kmc::kSetUp,
    Rows(atr3cmos19850kmc::kLevels),
    {atr3cmos19850kmc::kReadouts[0], atr3cmos19850kmc::kReadouts[1], atr3cmos19850kmc::kReadouts[2]},
    {40, 14, 14},
    true,
    true,
    true};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS19850KPC", "atr3cmos19850kpc")
    .Usb3(0x1418, 0x1419, u"ATR3CMOS19850KPC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTecOnOff | f::kIsp | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 |
           f::kVariantAny | f::kPreciseFrameRate | f::kHeat | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(3).Fan(1).IoLines(4).PixelSize(2.4f).Mosaic(kRGGB).Curve()
    .Tec(true, 61).TecTarget(200).Heat(4, 2).Colour(kColour).MaxGain(5000).Exposure(100, 3600000000, 2000)
    .Factory(Cooled5440IoFactory<kDescription>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{200, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS19850KMC and ATR3CMOS19850KPC: the boards above with the later cooled boards' cooler,
    // fan, heater and TEC drive, the trailer's ticks at 100.04 MHz.
    SonyBoardProfile(0x1418, 0x1419).Chip(simchip::kBoard, 0xFF00, 0x183A).Versions(1, 0x0100).Sensor(5440, 3648, false, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).Modes(0, kNoModes).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 49005, 0xEE00).Timing(49005, 0x0700, 0x0500, 0x0600).Gate(0x0100).SensorShutter(0x000B, 2, {true, 0})
        .Cooled(Cooling::kIoBoard).Ticks(100040),
};
// clang-format on

}  // namespace vantrel::group09::atr3cmos19850kpc
