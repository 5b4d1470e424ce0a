// ATR3CMOS02300KMC: the monochrome 1920 x 1200 sensor of 12 um pixels (chip
// 0x2110), read in full or 2 x 2 binned, programmed over the board's I2C
// master, cooled, with a fan and a window heater: ATR3CMOS02300KMB's camera
// (sensor_2110_io.cpp) on the later board of the series, whose row has no
// external trigger. The sensor's mode lists are known only by their first
// and last rows, so it runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/atr3cmos02300kmb_desc.h"
#include "models/core/sim_boards.h"
#include "models/group12/model_names.h"

namespace vantrel::group12::atr3cmos02300kmc {

inline constexpr ResolutionRow kResolutions[] = {{1920, 1200, 120, 1, 1}, {960, 600, 240, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS02300KMC", "atr3cmos02300kmc")
    .Usb3(0x1505, 0x1506, u"ATR3CMOS02300KMC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw16 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kCgHdr |
           f::kPreciseFrameRate | f::kHeat)
    .Speed(9, 9).Resolutions(kResolutions).Stills(2).Fan(1).PixelSize(12.0f).Mosaic(kMono).ConversionGain(1)
    .Tec(true, 61).TecTarget(200).Heat(4, 2).HdrDefaults(1152, 0, 0).MaxGain(5000).Exposure(30, 300000000, 10000)
    .Factory(Sensor2110IoFactory<atr3cmos02300kmb_desc::kDesc>)
    .SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{80, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS02300KMC and ATR3CMOS02300KPC: the later builds of both, their TEC's drive to 61.
    Board2110Profile(0x1505, 0x1506, true, 16).TecVoltageMax(61),
};
// clang-format on

}  // namespace vantrel::group12::atr3cmos02300kmc
