// ATR3CMOS46370KMB: the monochrome 8256 x 5616 sensor of chip 0x492A, of
// 2.315 um pixels, in eight readout modes (full, half, two crops and their
// halves, 2 x 2 and 3 x 3 binned), addressed directly in the board's bulk
// lists: ATR3CMOS11590KMB's camera (sensor_294a_reset.cpp) and board, with
// ITCMOS45920KMA's mode lists and line table. Its fixed sensor set-up and
// full modes' lists are known only by their ends, so it runs against the
// simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_294a_desc.h"
#include "models/core/sim_boards.h"
#include "models/group12/model_names.h"

namespace vantrel::group12::atr3cmos46370kmb {

inline constexpr Sensor294aResetDesc kSensor = {false, true, true, true};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS46370KMB", "atr3cmos46370kmb")
    .Usb3(0x143D, 0x143E, u"ATR3CMOS46370KMB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 |
           f::kHeat | f::kLensPorts)
    .Speed(2, 2).Resolutions(kEightModeResolutions).Stills(8).Fan(1).PixelSize(2.315f).Mosaic(kMono).ConversionGain(1)
    .Tec(true, 61).Heat(4, 4).BlackLevel(1).MaxGain(5000).Exposure(100, 3600000000, 10000)
    .Factory(Sensor294aResetFactory<kSensor>)
    .SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{160, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS46370KMB: that board with chip 0x492A, its I/O unit at 50 MHz.
    SimProfile(0x143D, 0x143E).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).SensorShutter(0x302C, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group12::atr3cmos46370kmb
