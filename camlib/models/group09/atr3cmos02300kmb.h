// ATR3CMOS02300KMB's catalogue entry; its description is common/atr3cmos02300kmb_desc.h.
#pragma once

#include "device/sim_profile.h"
#include "models/common/atr3cmos02300kmb_desc.h"
#include "models/common/sensor_2110_io_desc.h"
#include "models/core/sim_boards.h"
#include "models/group09/model_names.h"

namespace vantrel::group09::atr3cmos02300kmb {

using namespace atr3cmos02300kmb_desc;

inline constexpr ResolutionRow kResolutions[] = {{1920, 1200, 120, 1, 1}, {960, 600, 240, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS02300KMB", "atr3cmos02300kmb")
    .Usb3(0x14F7, 0x14F8, u"ATR3CMOS02300KMB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw16 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 |
           f::kCgHdr | f::kPreciseFrameRate | f::kHeat | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(2).Fan(1).IoLines(4).PixelSize(12.0f).Mosaic(kMono)
    .ConversionGain(1).Tec(true, 61).TecTarget(200).Heat(4, 2).HdrDefaults(1152, 0, 0).MaxGain(5000)
    .Exposure(30, 300000000, 10000).Factory(Sensor2110IoFactory<kDesc>)
    .SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{110, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS02300KMB: the monochrome 1920 x 1200 sensor on the cooled board of chip 0x2110.
    Board2110Profile(0x14F7, 0x14F8, true, 16),
};
// clang-format on

}  // namespace vantrel::group09::atr3cmos02300kmb
