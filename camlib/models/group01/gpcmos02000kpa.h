// GPCMOS02000KPA (colour) and GPCMOS02000KMA (mono): one 1920 x 1080 sensor
// with byte-wide registers behind the board's I2C master, at 1920 x 1080 or
// binned 2 x 2 to 960 x 540. The mono sensor runs a faster clock, and a
// longer frame margin for 8-bit video at full resolution. The sensors' mode
// programs are known only in their first and last rows: both cameras run
// against the simulator only.
#pragma once

#include "models/group01/tables.h"
#include "models/sonycmos/sensor_2210.h"

namespace vantrel::group01::gpcmos02000kpa {

using sensor2210::Mode;
using sensor2210::ModeProgram;

// By camera: resolution 0 (the mono camera's 8-bit video form too), then resolution 1.
inline constexpr ModeProgram kKpaFull = Mode(293), kKpaBinned = Mode(290);
inline constexpr ModeProgram kKmaFullFast = Mode(337), kKmaFull = Mode(293), kKmaBinned = Mode(290);

// Clock (Hz), frame margin and the line length of speed 2, by readout form.
// clang-format off
inline constexpr Sensor2210Desc kKpa = {{144000000.0, 26, 2222, &kKpaFull},
                                        {144000000.0, 26, 2222, &kKpaFull},
                                        {144000000.0, 20, 2200, &kKpaBinned},
                                        false,
                                        LineTimeRule::kPlusBlanking,
                                        0xFF};
// clang-format on
inline constexpr Sensor2210Desc kKma = {{229333333.0, 26, 2222, &kKmaFull},
                                        {378400000.0, 116, 2100, &kKmaFullFast},
                                        {229333333.0, 20, 2200, &kKmaBinned},
                                        true,
                                        LineTimeRule::kRounded,
                                        0x03};

// clang-format off
inline constexpr Model kEntry = Model(u"GPCMOS02000KPA", "gpcmos02000kpa").Usb3(0x14D0, 0x14D1, u"GPCMOS02000KPA USB2")
    .Flags(kCmos | f::kRoiHardware | f::kUsb3 | f::kSt4 | f::kRaw12 | f::kTriggerSoftware | f::kTriggerSingle |
           f::kBlackLevel | f::kDdrAny | f::kDdr | f::kRaw8 | f::kLensPorts).Speed(2, 2)
    .Resolutions(kRes1920x1080at105).PixelSize(4.0f).AeStep(8).Mosaic(kRGGB).Curve().Colour(kNeutral)
    .MaxGain(15000).Exposure(50, 900000000, 10000).Factory(Sensor2210Factory<kKpa>).SimulatorOnly();
// clang-format on
// clang-format off
inline constexpr Model kEntryKma = Model(u"GPCMOS02000KMA", "gpcmos02000kma").Usb3(0x14AB, 0x14AC, u"GPCMOS02000KMA USB2")
    .Flags(kCmos | f::kRoiHardware | f::kMono | f::kUsb3 | f::kSt4 | f::kRaw12 | f::kTriggerSoftware |
           f::kTriggerSingle | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kRaw8 | f::kLensPorts).Speed(2, 2)
    .Resolutions(kRes1920x1080at155).PixelSize(4.0f).AeStep(8).Mosaic(kMono).BlackLevel(1).MaxGain(15000)
    .Exposure(50, 900000000, 10000).Factory(Sensor2210Factory<kKma>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{300, kEntry}, {310, kEntryKma}};

}  // namespace vantrel::group01::gpcmos02000kpa
