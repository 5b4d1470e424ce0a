// ATR3CMOS02300KPB's catalogue entry; its description is common/atr3cmos02300kpb_desc.h.
#pragma once

#include "device/sim_profile.h"
#include "models/common/atr3cmos02300kpb_desc.h"
#include "models/common/sensor_2110_io_desc.h"
#include "models/core/sim_boards.h"
#include "models/group09/model_names.h"

namespace vantrel::group09::atr3cmos02300kpb {

using namespace atr3cmos02300kpb_desc;

inline constexpr ResolutionRow kResolutions[] = {{1920, 1200, 120, 1, 1}, {960, 600, 240, 2, 1}};
inline constexpr ColourData kColour = {
    {458, 256, 474}, {1.404771, -0.213838, -0.190932, -0.243525, 1.396688, -0.153163, 0.056394, -0.434420, 1.378026}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS02300KPB", "atr3cmos02300kpb")
    .Usb3(0x14F5, 0x14F6, u"ATR3CMOS02300KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTecOnOff | f::kIsp | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg |
           f::kRaw8 | f::kPreciseFrameRate | f::kHeat | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(2).Fan(1).IoLines(4).PixelSize(12.0f).Mosaic(kRGGB).Curve()
    .ConversionGain(1).Tec(true, 61).TecTarget(200).Heat(4, 2).Colour(kColour).MaxGain(5000)
    .Exposure(30, 300000000, 10000).Factory(Sensor2110IoFactory<kDesc>)
    .SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{120, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS02300KPB: the same board with the colour sensor's 12-bit samples.
    Board2110Profile(0x14F5, 0x14F6, false, 12),
};
// clang-format on

}  // namespace vantrel::group09::atr3cmos02300kpb
