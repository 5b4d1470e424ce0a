// ATR3CMOS08290KPG: the later board of ATR3CMOS08290KPF's cooled colour
// 3840 x 2160 camera, the 2.9 um Sony sensor of chip 0x585A on the 24 MHz
// board of ATR3CMOS08290KMC (its colour sibling): every group of writes one
// request of bulk records, the precise frame rate and the bandwidth, a
// frame memory, a TEC, a fan and a four-level heater; no I/O lines, triggers
// from software alone. Its analogue set is known only in part: the camera
// runs against the simulator only. Description data and the entry; the
// camera is in atr3cmos08290kpg.cpp.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/common/board_3840_24_desc.h"
#include "models/core/model_entry.h"
#include "models/core/sim_boards.h"
#include "models/group16/model_names.h"

namespace vantrel::group16::atr3cmos08290kpg {

using board3840at24::S;

// The analogue set: 217 records, one to each register from 0x3460 to
// 0x5226 in ascending order; the 210 between these are not known here.
inline constexpr BulkRecord kAnalogueSet[] = {S(0x3460, 0x21),  S(0x3478, 0xA1), S(0x347C, 0x01), S(0x3480, 0x01),
                                              BulkUnknown(210), S(0x5222, 0x91), S(0x5224, 0x87), S(0x5226, 0x82)};

// The crop's rows as ATR3CMOS08290KMC's; a re-arm whose step fails still
// lets the paused stream go before it reports the failure.
inline constexpr Board3840At24Desc kCamera = {{19, 9}, kAnalogueSet, std::size(kAnalogueSet), true, false, false,
                                              true,    true};

inline constexpr ColourData kColour = {
    {458, 256, 474}, {1.404771, -0.213838, -0.190932, -0.243525, 1.396688, -0.153163, 0.056394, -0.43442, 1.378026}};

ICam* NewAtr3cmos08290kpg(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS08290KPG", "atr3cmos08290kpg")
    .Usb3(0x1449, 0x144A, u"ATR3CMOS08290KPG(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTecOnOff | f::kIsp | f::kTriggerSoftware | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 |
           f::kPreciseFrameRate | f::kHeat | f::kLensPorts)
    .Speed(9, 9).Resolutions(board3840at24::kResolutions).Stills(2).Fan(1).PixelSize(2.9f).Mosaic(kRGGB).Curve()
    .Tec(true, 61).TecTarget(200).Heat(4, 2).ConversionGain(1).Colour(kColour).MaxGain(5000)
    .Exposure(30, 3600000000, 10000).Factory(NewAtr3cmos08290kpg).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{80, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS08290KPG: ATR3CMOS08290KMC's board, software trigger only.
    SimProfile(0x1449, 0x144A).IoUnit(0xEC00, kStrobeOutput, 24000, 0xEE00)
        .Cooled(Cooling::kIoBoard),
};
// clang-format on

}  // namespace vantrel::group16::atr3cmos08290kpg
