// ATR3CMOS02300KPC: the colour 1920 x 1200 sensor of 12 um pixels (chip
// 0x2110), read in full or 2 x 2 binned, programmed over the board's I2C
// master, cooled, with a fan and a window heater: ATR3CMOS02300KPB's camera
// (sensor_2110_io.cpp) on the later board of the series, whose long
// exposure truncates the line's units as the monochrome model does. The
// sensor's mode lists are known only by their first and last rows, so it
// runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/atr3cmos02300kpb_desc.h"
#include "models/core/sim_boards.h"
#include "models/group12/model_names.h"

namespace vantrel::group12::atr3cmos02300kpc {

inline constexpr sensor2110io::Desc kDesc = [] {
  sensor2110io::Desc d = atr3cmos02300kpb_desc::kDesc;
  d.form = sensor2110::ExpoRounding::kTruncate;
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {{1920, 1200, 120, 1, 1}, {960, 600, 240, 2, 1}};
inline constexpr ColourData kColour = {
    {458, 256, 474}, {1.404771, -0.213838, -0.190932, -0.243525, 1.396688, -0.153163, 0.056394, -0.43442, 1.378026}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS02300KPC", "atr3cmos02300kpc")
    .Usb3(0x1503, 0x1504, u"ATR3CMOS02300KPC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTecOnOff | f::kIsp | f::kTriggerSoftware | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 |
           f::kPreciseFrameRate | f::kHeat | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(2).Fan(1).PixelSize(12.0f).Mosaic(kRGGB).Curve().ConversionGain(1)
    .Tec(true, 61).TecTarget(200).Heat(4, 2).Colour(kColour).MaxGain(5000).Exposure(30, 300000000, 10000)
    .Factory(Sensor2110IoFactory<kDesc>)
    .SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{90, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS02300KMC and ATR3CMOS02300KPC: the later builds of both, their TEC's drive to 61.
    Board2110Profile(0x1503, 0x1504, false, 12).TecVoltageMax(61),
};
// clang-format on

}  // namespace vantrel::group12::atr3cmos02300kpc
