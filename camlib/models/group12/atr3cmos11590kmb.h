// ATR3CMOS11590KMB: the monochrome 4128 x 2808 sensor of 4.63 um pixels,
// addressed directly in the board's bulk lists, read in full, a window of
// 4096 x 2160 or 2 x 2 and 3 x 3 binned, cooled, with a fan and a heater:
// ATR3CMOS11590KMA's camera (sensor_294a_reset.cpp) on the later board
// without the global-reset shutter and the exposure sequencer. Its fixed
// sensor set-up is known only by its ends, so it runs against the
// simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_294a_desc.h"
#include "models/core/sim_boards.h"
#include "models/group12/model_names.h"

namespace vantrel::group12::atr3cmos11590kmb {

inline constexpr ResolutionRow kResolutions[] = {
    {4128, 2808, 30, 1, 1}, {4096, 2160, 40, 1, 1}, {2048, 1080, 60, 2, 1}, {1360, 720, 90, 3, 1}};

inline constexpr Sensor294aResetDesc kSensor = {false, true, true};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS11590KMB", "atr3cmos11590kmb")
    .Usb3(0x1439, 0x143A, u"ATR3CMOS11590KMB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw14 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 |
           f::kHeat | f::kLensPorts)
    .Speed(2, 2).Resolutions(kResolutions).Stills(4).Fan(1).PixelSize(4.63f).Mosaic(kMono).ConversionGain(1)
    .Tec(true, 61).Heat(4, 4).BlackLevel(1).MaxGain(16000).Exposure(100, 3600000000, 10000)
    .Factory(Sensor294aResetFactory<kSensor>)
    .SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{130, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS11590KMB: the same board without global reset.
    SimProfile(0x1439, 0x143A).IoUnit(0xEC00, kStrobeOutput, 48000, 0xEE00).SensorShutter(0x302C, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group12::atr3cmos11590kmb
