// ATR3CMOS46370KME: the cooled monochrome 8256 x 5616 Sony sensor of chip
// 0x492A (board register 0xFF00) and 2.315 um pixels in eight readout
// modes (full 8256 x 5616, 7408 x 5556 and 8176 x 4320; half 4080 x 2808,
// 3696 x 2778 and 4096 x 2160; 2 x 2 and 3 x 3 binned, cut by the board),
// addressed directly in the board's bulk lists: the board of
// ATR3CMOS46370KMB with the global-reset shutter, the exposure sequencer,
// software, external and mixed triggers on its I/O lines, TEC, fan,
// heater, conversion gain and frame memory. Its fixed sensor set-up and
// full modes' lists are known only by their ends, so it runs against the
// simulator only. Description data; the camera is
// common/sensor_294a_reset.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_294a_desc.h"
#include "models/core/sim_boards.h"
#include "models/group15/model_names.h"

namespace vantrel::group15::atr3cmos46370kme {

// Not colour, cooled, with global reset and the sequencer, eight modes.
inline constexpr Sensor294aResetDesc kSensor = {false, true, false, true};

inline constexpr uint64_t kFlags = f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature |
                                   f::kRaw12 | f::kFan | f::kTecOnOff | f::kTriggerSoftware | f::kTriggerExternal |
                                   f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kHeat | f::kLensPorts;
static_assert(kFlags == 0x480875B24D9, "the product sheet's flags");

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS46370KME", "atr3cmos46370kme")
    .Usb3(0x140C, 0x140D, u"ATR3CMOS46370KME(USB2.0)")
    .Flags(kFlags)
    .Speed(2, 2).Resolutions(kEightModeResolutions).Stills(8).Fan(1).IoLines(4).PixelSize(2.315f).Mosaic(kMono)
    .ConversionGain(1).Tec(true, 61).TecTarget(200).Heat(4, 4).BlackLevel(1).MaxGain(5000)
    .Exposure(100, 3600000000, 10000)
    .Factory(Sensor294aResetFactory<kSensor>)
    .SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{110, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS46370KME: the same board with the global-reset shutter and the sequencer.
    SimProfile(0x140C, 0x140D).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).SensorShutter(0x302C, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group15::atr3cmos46370kme
