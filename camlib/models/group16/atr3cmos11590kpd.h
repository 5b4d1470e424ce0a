// ATR3CMOS11590KPD: the colour 4128 x 2808 sensor of 4.63 um pixels,
// addressed directly in the board's bulk lists, read in full, a window of
// 4096 x 2160 or 2 x 2 and 3 x 3 binned, cooled, with a fan, a heater, the
// I/O block and the on-board ISP with its gamma table: the colour twin of
// ATR3CMOS11590KMB on the later board without the global-reset shutter and
// the exposure sequencer, as a description of that line's camera
// (sensor_294a_reset.cpp). Its fixed sensor set-up is known only in part,
// so it runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_294a_desc.h"
#include "models/core/sim_boards.h"
#include "models/group16/model_names.h"

namespace vantrel::group16::atr3cmos11590kpd {

inline constexpr ResolutionRow kResolutions[] = {
    {4128, 2808, 30, 1, 1}, {4096, 2160, 40, 1, 1}, {2048, 1080, 60, 2, 1}, {1360, 720, 90, 3, 1}};
inline constexpr ColourData kColour = {
    {531, 256, 428}, {1.531716, -0.439187, -0.092529, -0.304549, 1.727192, -0.422643, 0.108305, -0.603331, 1.495026}};

inline constexpr Sensor294aResetDesc kSensor = {true, true, true};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS11590KPD", "atr3cmos11590kpd")
    .Usb3(0x143B, 0x143C, u"ATR3CMOS11590KPD(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw14 | f::kFan |
           f::kTecOnOff | f::kIsp | f::kTriggerSoftware | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 |
           f::kHeat | f::kLensPorts)
    .Speed(2, 2).Resolutions(kResolutions).Stills(4).Fan(1).PixelSize(4.63f).Mosaic(kRGGB).Curve()
    .ConversionGain(1).Tec(true, 61).TecTarget(100).Heat(4, 4).Colour(kColour).MaxGain(16000)
    .Exposure(100, 3600000000, 10000).Factory(Sensor294aResetFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{110, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS11590KPD: ATR3CMOS11590KMB's board with the colour sensor, its I/O ticks at 48 MHz.
    SimProfile(0x143B, 0x143C).IoUnit(0xEC00, kStrobeOutput, 48000, 0xEE00).SensorShutter(0x302C, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group16::atr3cmos11590kpd
